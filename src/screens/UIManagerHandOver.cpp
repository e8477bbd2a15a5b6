// The menu's side of the handshake, and the way to the table.
#include "backend/GameManager.h"
#include "backend/OpponentPlayer.h"
#include "backend/Player.h"
#include "backend/SignInManager.h"
#include "backend/UpdateUserDetails.h"
#include "hub/NetworkGameAdapter.h"
#include "hub/NetworkManager.h"
#include "hub/SocialEngine.h"
#include "match/BallPoolGameLogic.h"
#include "match/BallPoolPlayer.h"
#include "platform/RoomClient.h"
#include "products/Product.h"
#include "screens/PlayerProfileUI.h"
#include "screens/StoreData.h"
#include "screens/UIManager.h"

namespace korvi {
namespace {

using AppCore = KorviPool::Pool::GameManager;

constexpr double handOverDelay = 1.5; // seconds
constexpr double tableDelay = 3;

// Both devices in a room can reach this point, but only the master client reports the match, so
// that the pair is announced once.
void announceTournamentMatch() {
    const platform::RoomClient& service = platform::roomService();
    if (!service.isMasterClient()) return;
    AppCore::StartTournamentMatch(
        {service.roomName(), {service.userId(), OpponentPlayer::opponentPlayerData.playerServerId}});
}

/// The server takes the stake for the seat that it holds in the room; the device only shows it taken meanwhile.
void chargeStake(int stake) {
    // Lowers the displayed gold at once: 500 with a stake of 100 becomes 400. This comes before
    // the record is built, so the update carries the reduced amount.
    Player::PlayerData().currentGold -= stake;
    const QString roomName = platform::roomService().roomName(); // none once the computer has taken the empty seat
    const QString room = roomName.isEmpty() ? StoreData::Instance().GetRoomName() : roomName;
    AppCore::Instance()->signInManager->UpdateUser(recordText(UpdateUserDetails(Player::PlayerData(), room)));
}

} // namespace

void UIManager::OnJoinedRandomRoom(bool roomJoined, const std::optional<Room>&) {
    if (!roomJoined) return;
    showThemeTitle();
    // Stops a notice still pending from an earlier join, so that two joins in quick succession do
    // not both hand over.
    roomJoinedNotice.stop();
    roomJoinedNotice = after(handOverDelay, [this] {
        StopAvatarAnim();
        // The opponent is read when the delay ends, not when the room is joined, so a profile set
        // during those 1.5 seconds is the one shown.
        searchScreen().opponentUI->SetPlayer(NetworkManager::opponentPlayer);
        GoToPLayWithPlayer(searchScreen().opponentUI);
    });
}

// Passes the opponent on to the network adapter. If the card, its player or the main player is
// missing, or the main player cannot play online, nothing happens and the player gets no message.
void UIManager::GoToPLayWithPlayer(const Handle<PlayerProfileUI>& playerUI) {
    const PlayerProfilePtr& me = NetworkManager::mainPlayer;
    if (playerUI && playerUI->player() && me && me->canPlayOnLine())
        networkGameAdapter->OnGoToPLayWithPlayer(playerUI->player());
}

Routine UIManager::PlayWithPlayer() {
    RoomJoinEffect(searchScreen().opponentUI->player());
    co_await seconds(handOverDelay);
    GoToPLayWithPlayer(searchScreen().opponentUI);
}

void UIManager::PlayWithPlayer_RPC() {
    // The watch ends here, before the three seconds of introduction, so it does not run on while
    // the table is being prepared.
    handshakeWatch.stop();
    restart(playWithPlayer_RPC_Coroutine, PlayWithPlayer_RPC_Coroutine());
}

Routine UIManager::PlayWithPlayer_RPC_Coroutine() {
    // The routine and the picture callback each hold their own handle, because the download may
    // finish after this method has moved on.
    const Handle<PlayerProfileUI> card = searchScreen().opponentUI;
    RoomJoinEffect(card->player());
    const PlayerData& opponent = OpponentPlayer::opponentPlayerData;
    // A picture already in memory is used directly; otherwise one is fetched if there is an
    // address. The download is not awaited, so a slow picture does not delay the table.
    if (opponent.playerTexture)
        card->avatarImage.setTexture(opponent.playerTexture);
    else if (!opponent.imageUrl.isEmpty())
        GetProfilePic(opponent.imageUrl,
                      bind([card](bool, const Texture& picture) { card->avatarImage.setTexture(picture); }));
    co_await seconds(tableDelay);
    GoToPlay();
}

void UIManager::GoToPlay() {
    // From here on NetworkManager_OnMainPlayerLoaded takes the prize from the profile's side again
    // instead of staking on the room.
    isSeekingSeat = false;
    if (const PlayerProfilePtr& player = NetworkManager::mainPlayer) {
        player->state = PlayerState::Playing;
        searchScreen().mainPlayerUI->SetPlayer(player);
        // A tournament match is announced and takes no stake here. Practice matches and replays do
        // neither; any other match charges the player's prize.
        if (AppCore::Instance()->IsTournament())
            announceTournamentMatch();
        else if (!BallPoolPlayer::isPracticeMatch && BallPoolGameLogic::playMode != PlayMode::Replay)
            chargeStake(player->prize);
    }
    // Stands outside the condition, so the table loads even without a main player.
    scenes().load(playScene);
}

void UIManager::NetworkManager_OnMainPlayerLoaded(const PlayerProfilePtr& profile) {
    if (isSeekingSeat) // a picture that arrives late must not change the match
        stakeOnRoom();
    else
        UpdatePrize(NetworkManager::social().GetMainPlayerPrize(), profile->isTournament, profile->isPrivate);
    // Sent in both cases, after the prize has been settled above.
    networkGameAdapter->OnMainPlayerLoaded(NetworkGameAdapter::Contestant::of(*profile), profile->prize);
}

void UIManager::UpdateMainPlayerName(const QString& name) {
    // The literal name "Guest" is ignored, so it does not replace a name already shown. Without a
    // main player there is nothing to rename.
    if (name == "Guest" || !NetworkManager::mainPlayer) return;
    networkGameAdapter->OnUpdateMainPlayerName(name);
    NetworkManager::mainPlayer->UpdateName(name);
    searchScreen().mainPlayerUI->SetPlayer(NetworkManager::mainPlayer);
}

void UIManager::ProductAvatar_OnSetParameters(ProductKind type, const QVariantList& parameters) {
    // value() gives an empty string for a position the list lacks, so a short list ends up as an
    // empty address, which leaves the picture unchanged.
    if (type == ProductKind::ProductAvatar)
        OnAvatarInitialized(parameters.value(0).toString(), parameters.value(1).toString());
}

void UIManager::OnAvatarInitialized(const QString&, const QString& avatarURL) {
    // Cancelled before the address is looked at, so even an empty answer ends the waiting reports.
    avatarReports.cancel();
    if (!avatarURL.isEmpty()) NetworkManager::SetMainPlayerImage(avatarURL, curThemeIndex);
}

} // namespace korvi
