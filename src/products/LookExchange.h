#pragma once

#include "engine/Engine.h"
#include "products/Fetch.h"

/// What the four loaders of cues and tables share.
namespace korvi::LookExchange {

inline constexpr const char* cueMessage = "SendOpponentCueURL";
inline constexpr const char* tableMessage = "SendOpponentTableURLs";

/// The outcomes of the coin rule.
enum { equalCoins, moreCoins, fewerCoins };
int applyCoinRule();
/// What the player is told of `moreCoins` or `fewerCoins`.
QString coinRuleText(int outcome);

/// Online, a player with fewer coins plays on the opponent's table, which the opponent names only once both are at the
/// table. Until this side wears it, or for a few seconds at most, no table is shown: the first one seen is the one
/// played on.
Routine holdTableUntilWorn();
void showTable();

/// Fetches the requests whose addresses the product list names in that category. The opponent chose the addresses,
/// so any other is left alone, and its request stays empty.
Routine fetchListed(QString category, std::vector<DownloadManager::Request> requests);

/// The product, looked up afresh when the kept one is gone.
template <class Kind>
Handle<Kind> keptProduct(Handle<Kind>& kept) {
    if (!kept) kept = scenes().find<Kind>();
    return kept;
}

} // namespace korvi::LookExchange
