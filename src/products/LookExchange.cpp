/*
 * Holds what the cue and table loaders share: the coin rule with its texts, the hold on the
 * scenery, and fetching limited to listed addresses.
 */
#include "products/LookExchange.h"

#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "match/BallPoolGameLogic.h"
#include "match/BallPoolPlayer.h"
#include "products/ProductsManagement.h"

namespace korvi::LookExchange {
namespace {

/// Well over the opponent's way to the table and the fetching of its pictures from the game's server.
constexpr double tableWaitSeconds = 3;

} // namespace

int applyCoinRule() {
    const BallPoolPlayer* own = BallPoolPlayer::mainPlayer();
    const BallPoolPlayer* other = BallPoolPlayer::otherPlayer();
    // A missing player counts as a tie, so no table changes. With 500 coins against 300 the result
    // is moreCoins, and the other side gets fewerCoins.
    if (!own || !other || own->coins == other->coins) return equalCoins;
    return own->coins > other->coins ? moreCoins : fewerCoins;
}

QString coinRuleText(int outcome) {
    // Every outcome but moreCoins gets the second text, so callers have to sort out equalCoins
    // beforehand.
    return outcome == moreCoins ? "You have more coins than your opponent \n You played with your table"
                                : "You have less coins than your opponent \n You played with your opponent table";
}

Routine holdTableUntilWorn() {
    const bool exchanges = BallPoolGameLogic::isOnLine() && OctaroPoolNetworkGameAdapter::isSameGraphicsMode;
    if (!exchanges || applyCoinRule() != fewerCoins) co_return;
    display().sceneryHeld = true;
    co_await seconds(tableWaitSeconds);
    // Ends the hold even if no table was ever worn; after an earlier showTable it changes nothing.
    showTable();
}

void showTable() { display().sceneryHeld = false; }

Routine fetchListed(QString category, std::vector<DownloadManager::Request> requests) {
    // The vector is a copy, so the caller's positions stay put: requests[1] is still the cloth
    // when the board's address is empty.
    std::erase_if(requests, [](const auto& request) { return request->URL.isEmpty(); });
    if (requests.empty()) co_return;
    ProductsManagement::ProductInfo listed(category);
    co_await ProductsManagement::LoadProducts(&listed);
    for (const auto& request : requests)
        if (listed.sourceURLInAllPlatform.contains(request->URL)) co_await DownloadManager::Download(request);
}

} // namespace korvi::LookExchange
