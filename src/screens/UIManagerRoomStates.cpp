// How the menu answers the match link.
#include "backend/Constants.h"
#include "backend/GameManager.h"
#include "backend/OpponentPlayer.h"
#include "engine/core/Settings.h"
#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "hub/SocialEngine.h"
#include "platform/RoomClient.h"
#include "platform/Sound.h"
#include "platform/Vibration.h"
#include "products/Product.h"
#include "screens/AudioManager.h"
#include "screens/PlayerProfileUI.h"
#include "screens/StoreData.h"
#include "screens/UIManager.h"
#include "social/FriendSystem.h"
#include "social/FriendUiManager.h"

namespace korvi {
namespace {

using platform::roomService;

void alertPlayer() {
    platform::vibrate();
    platform::SoundSource chime;
    chime.volume = AudioManager::CurrentSFXVolume();
    chime.playOnce(platform::Clip::Coins);
}

} // namespace

void UIManager::createMatchmaking() {
    NetworkEngine& link = NetworkManager::network();
    networkGameAdapter = std::make_shared<OctaroPoolNetworkGameAdapter>(this);
    link.SetAdapter(networkGameAdapter);
    searchOpponentScreen.opponentsAvatars = NetworkManager::defaultAvatars();
    // Applies the state the link already has, so roomCreated does not have to wait for the next
    // change.
    TriggerNetworkPanels(link.state);
    link.Resset();
}

void UIManager::listenToMatchmaking() {
    // The scroll position is a fraction while the list moves; 1.6 counts as page 2.
    listen(themeSelectionUI.scrollSnap.onValueChanged, [this](float page) { OnScrollPageChanged(qRound(page)); });
    listen(themeSelectionUI.previous.onClick, [this] { OnScrollPageChanged(currentSelectedTheme - 1); });
    listen(themeSelectionUI.next.onClick, [this] { OnScrollPageChanged(currentSelectedTheme + 1); });
    listen(searchOpponentScreen.backButton.onClick, &UIManager::leaveSearch);
    listen(tournamentSearchOpponentScreen.backButton.onClick, &UIManager::leaveSearch);
    listen(FriendUiManager::onChallengeFriend, &UIManager::OnChallengeFriend);
    listen(FriendUiManager::onRecievedGame, &UIManager::GetFriendsMatch);

    listen(NetworkManager::OnMainPlayerLoaded, &UIManager::NetworkManager_OnMainPlayerLoaded);
    listen(NetworkManager::network().OnNetwork, &UIManager::NetworkManager_network_OnNetwork);
    listen(NetworkManager::network().onJoinRoom, &UIManager::OnJoinedRandomRoom);
    listen(roomService().onJoinRoomFailed, [this] { giveUpSearch(Constants::POPUP_SOMETHING_WENT_WRONG_MESSAGE); });
    // Either player may be first in the room. The one who waits hears of the other by
    // onPlayerEntered, and the one who comes second finds the other there at onJoinedRoom.
    listen(roomService().onPlayerEntered, &UIManager::watchHandshake);
    listen(roomService().onJoinedRoom, &UIManager::watchHandshake);
    listen(roomService().onJoinedRoom, [] { // a friend's room, once reached, is no longer offered
        if (const auto friends = FriendSystem::Instance()) friends->forgetAcceptedRoom(roomService().roomName());
    });

    // With an avatar from the shop already chosen, product reports are not listened to.
    if (NetworkManager::social().AvatarDataIsLocal()) return;
    avatarReports = listen(Product::OnSetParameters, &UIManager::ProductAvatar_OnSetParameters);
}

// Alone in the room, it leaves the arrival timer running. Once the other player is there, that
// timer gives way to a shorter question: whether the other side answers within the handshake time.
void UIManager::watchHandshake() {
    handshakeWatch.stop();
    if (!roomService().otherPlayer()) return;
    friendArrivalWatch.stop();
    // The text is seen in friend matches alone, since abandonRoom starts a new search in the other
    // modes.
    handshakeWatch =
        after(setting<double>("online.handshakeTimeout"), [this] { abandonRoom("Your friend does not answer."); });
}

void UIManager::NetworkManager_network_OnNetwork(NetworkState state) {
    switch (state) {
    case NetworkState::Connected:
    case NetworkState::LeftRoom: break;
    case NetworkState::CreatedRoom: onRoomCreated(); break;
    case NetworkState::JoinedToRoom:
        isAIMode = false;
        StoreData::Instance().SetRoomName(roomService().roomName());
        break;
    case NetworkState::OpponentReadToPlay: onOpponentReady(); break;
    case NetworkState::OtherPlayerLeftRoom: abandonRoom("Your friend has left."); break;
    case NetworkState::LostConnection:
        // Without a seat being sought, the loss brings no message from here.
        if (isSeekingSeat) giveUpSearch("The connection was lost.");
        break;
    default: searchScreen().waitingOpponent.show();
    }
    // Comes after the handlers and for every state, so the room name is emptied on LeftRoom
    // although the switch does nothing for it.
    TriggerNetworkPanels(state);
}

// The flag and the stored name are cleared by LeftRoom alone; a LostConnection passes through here
// and leaves both as they are.
void UIManager::TriggerNetworkPanels(NetworkState state) {
    if (state == NetworkState::CreatedRoom || state == NetworkState::JoinedToRoom) roomCreated = true;
    if (state != NetworkState::LeftRoom) return;
    roomCreated = false;
    StoreData::Instance().SetRoomName("");
}

void UIManager::onRoomCreated() {
    isAIMode = false;
    showSearchScreen();
    showThemeTitle();
    StartAvatarAnim();
    // In an open match the computer may take the empty seat. A friend's seat is kept for the
    // friend, and a timer abandons the room if nobody comes.
    if (KorviPool::Pool::GameManager::Instance()->curGameMode != GAME_MODE::PLAY_WITH_FRIENDS)
        return restart(playWithAICoroutine, PlayWithAI());
    // A timer left from an earlier room could otherwise abandon this one.
    friendArrivalWatch.stop();
    friendArrivalWatch =
        after(setting<double>("online.friendWaitTime"), [this] { abandonRoom("Your friend has not come."); });
}

// Handles a person arriving both while the seat is empty and after the computer has taken it.
void UIManager::onOpponentReady() {
    // Stopped first, so that the computer cannot take the seat while the person is being shown.
    playWithAICoroutine.stop();
    if (std::exchange(isAIMode, false)) { // the computer gives up the seat; the person's record is on its way
        OpponentPlayer::ResetOpponent();
        showSearchScreen();
    }
    // Has to follow showSearchScreen, which hides the versus sign and enables the back button
    // again.
    announceOpponent();
    searchScreen().opponentUI->SetPlayer(NetworkManager::opponentPlayer);
    // Without an opponent record there is nobody to play yet, so neither the alert nor the match
    // routine starts.
    if (!NetworkManager::opponentPlayer) return;
    alertPlayer();
    restart(playWithPlayerCoroutine, PlayWithPlayer());
}

} // namespace korvi
