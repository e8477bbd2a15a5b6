// Finding a match through the room service's lobby in place of the server's matchmaking.
#include "backend/DownloadHandler.h"
#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "hub/PurchasingEngine.h"
#include "screens/InfoManager.h"
#include "screens/PlayerProfileUI.h"
#include "screens/UIManager.h"

namespace korvi {

void UIManager::CheckRoomAvailability(int fee, int themeIndex) {
    // Prize and theme are set before the request, so they are in place whenever the answer comes.
    UpdatePrize(fee, false, false);
    curThemeIndex = themeIndex;
    ToggleLoading(true);
    NetworkManager::network().RandomMatchmakingWithFilters(themeIndex, fee);
}

void UIManager::CreateRoom(int themeIndex, bool isTounamentMatch, bool isPrivateMatch) {
    // Once a room exists, the same call leaves it instead of creating a second one.
    if (!roomCreated) return NetworkManager::network().CreateRoom(themeIndex, isTounamentMatch, isPrivateMatch);
    ToggleLoading(false);
    NetworkManager::network().LeftRoom();
}

std::vector<Room> UIManager::FindPlayersByPrizeIsOnline(const QString& findPrizeInput, bool isTounamentMatch,
                                                        bool isPrivateMatch) {
    std::vector<Room> rooms;
    // An entry that is not a number becomes 0, so the search then runs for a prize of 0.
    for (const PlayerProfilePtr& player :
         NetworkManager::FindPlayers(findPrizeInput.toInt(), true, false, isTounamentMatch, isPrivateMatch)) {
        // The room's number is its position in the list: the third player found gets 2. Each room
        // starts with that one player.
        rooms.emplace_back(static_cast<int>(rooms.size()), player->prize, PlayerProfiles{player});
        // The list is returned without waiting for pictures. The callback holds its own pointer to
        // the player, whose image is set when the download ends.
        DownloadHandler::Instance()->DownlaodImage(
            {.imageUrl = player->imageURL,
             .uniqueName = player->imageURL,
             .onGetImageCompletion = unowned([player](const Texture& picture) { player->SetImage(picture); })});
    }
    return rooms;
}

void UIManager::OpenAds(const QString& prize) {
    const auto ads = NetworkManager::purchasing().ads;
    // exchange() marks the ad as open and tells whether it already was, so a second tap does
    // nothing. Without an ad service the flag stays untouched.
    if (!ads || std::exchange(adsIsOpened, true)) return;
    ads->ShowAds(bind([this, prize](AdsShowResult result) {
        // Cleared before the result is examined; otherwise an ad broken off early would block all
        // later ones.
        adsIsOpened = false;
        if (result != AdsShowResult::Finished) return;
        // Added in 64 bits: 2,000,000,000 coins plus 500,000,000 would overflow a 32-bit sum.
        NetworkManager::mainPlayer->UpdateCoins(std::int64_t{NetworkManager::mainPlayer->coins} + prize.toInt());
        searchScreen().mainPlayerUI->UpdateCoinsFromPlayer();
        searchScreen().mainPlayerUI->UpdatePrizeFromPlayer();
        InfoManager::Open("Rewarding", {}, {}, "You watched one video \nYou got " + prize + " coins.");
    }));
}

} // namespace korvi
