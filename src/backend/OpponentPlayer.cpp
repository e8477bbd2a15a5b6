/*
 * Keeps one shared opponent record and mirrors it to the player hub. For a human, the room gives
 * the user id, the server gives the record, and an event announces it once both places are set. A
 * computer player is stored directly, with its picture supplied by the caller.
 */
#include "backend/OpponentPlayer.h"

#include "backend/GameManager.h"
#include "backend/ProfilePicture.h"
#include "hub/NetworkManager.h"
#include "platform/RoomClient.h"
#include "screens/Coroutiner.h"

namespace korvi {
namespace {

void fetchPicture(const QString& url) {
    const auto onFetched = unowned([url](bool ok, const Texture& picture) {
        PlayerData& opponent = OpponentPlayer::OpponentPlayerData();
        // The opponent may have changed during the download, so a picture whose address no longer
        // matches is dropped. A failed download for the current opponent gives the default
        // picture.
        if (opponent.imageUrl == url) opponent.playerTexture = ok ? picture : defaultProfilePicture();
    });
    Coroutiner::StartCoroutine(fetchProfilePicture(url, onFetched)); // the table may open before it arrives
}

} // namespace

void OpponentPlayer::SetOpponentData() {
    // Cleared before the room is asked, so the flag is false even when nobody else is there.
    isAI = false;
    const auto other = platform::roomService().otherPlayer();
    if (!other) return;
    const auto onReply = unowned([userId = other->userId](bool ok, const QString& text) {
        const auto user = replyData<User>(ok, text);
        const auto stillThere = platform::roomService().otherPlayer();
        // The other player may leave or be replaced while the request is under way; a reply about
        // anyone else is ignored.
        if (!user || !stillThere || stillThere->userId != userId) return;
        Log::info("Opponent data fetched from the server.");
        FetchOpponent(*user);
    });
    KorviPool::Pool::GameManager::GetUserDetails(other->userId, onReply);
}

void OpponentPlayer::FetchOpponent(const User& user) {
    opponentPlayerData = PlayerData::fromUser(user);
    if (user.imageUrl.isEmpty())
        opponentPlayerData.playerTexture = defaultProfilePicture();
    else
        fetchPicture(user.imageUrl);
    // Comes before the event so that listeners already find the new profile in the hub.
    SetNetworkManagerOpponentPlayer();
    onOpponentPlayerSet.raise();
}

void OpponentPlayer::SetOpponentAIData(const User& AI, const Texture& AITexture) {
    isAI = true;
    opponentPlayerData = PlayerData::fromUser(AI);
    opponentPlayerData.playerTexture = AITexture;
    SetNetworkManagerOpponentPlayer();
}

void OpponentPlayer::ResetOpponent() {
    opponentPlayerData = PlayerData::fromUser({});
    NetworkManager::opponentPlayer = nullptr;
    isAI = false;
}

void OpponentPlayer::SetNetworkManagerOpponentPlayer() {
    const PlayerData& opponent = opponentPlayerData;
    // Theme, privacy and tournament flags describe the match, so they come from the local player's
    // profile. Without one they fall back to 0 and false.
    const PlayerProfilePtr& own = NetworkManager::mainPlayer;
    NetworkManager::opponentPlayer = std::make_shared<PlayerProfile>(PlayerProfileDataInfo{
        .id = opponent.playerServerId,
        .image = opponent.playerTexture,
        .imageURL = opponent.imageUrl,
        .imageName = opponent.imageString,
        .userName = opponent.playerName,
        .coins = opponent.coins(),
        .prize = NetworkManager::mainPlayerPrize(),
        .cue = opponent.currentCue,
        .levelxp = opponent.xpLevel(),
        .theme = own ? own->theme : 0,
        .isPriavte = own && own->isPrivate,
        .isTournament = own && own->isTournament,
    });
}

} // namespace korvi
