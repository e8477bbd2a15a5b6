/*
 * Deals with what reaches the player from outside the match: friends' challenges, chat messages
 * and loss of the connection. Push messages become a notice whose buttons carry a chain of
 * callbacks: a coin check, a question whether to leave, and then the departure. For a received
 * challenge the departure waits for FriendSystem's answer in OnAcceptChallenge; for an accepted
 * one it follows at once. The destination travels in FriendsRoomManager's static fields, which
 * must be written before leaveMatch is called.
 */
#include "backend/Constants.h"
#include "backend/InternetReachability.h"
#include "backend/Player.h"
#include "backend/SocketManager.h"
#include "match/GameManager.h"
#include "match/GameUIController.h"
#include "social/FriendPush.h"
#include "social/FriendSystem.h"

namespace korvi {
namespace {

using namespace Constants;

constexpr double chatBannerTime = 5; // seconds
// As long as in the menu. A notice that is not answered must not cover the players' panels for the whole match.
constexpr double notificationTime = 24; // seconds

} // namespace

void GameUIController::listenToMessages() {
    listen(FirebaseHandler::onMessageReceived, &GameUIController::OnFirebaseMessageReceived);
    // The friends, chat and reachability services may have no instance; then their messages are
    // not listened to.
    if (const auto friends = FriendSystem::Instance())
        listen(friends->onAcceptChallenge, &GameUIController::OnAcceptChallenge);
    if (const auto chat = SocketManager::Instance())
        listen(chat->onMessageReceived, &GameUIController::OnSocketMessageRecieved);
    if (const auto reachability = InternetReachability::Instance())
        listen(reachability->OnConnectionStatusUpdate, &GameUIController::OnInternetStateChanged);
}

void GameUIController::OnFirebaseMessageReceived(const PushData& data, bool inGameMessage) {
    // Its room id admits to a friend's room, so it stays out of the log.
    Log::info("Push message at the table, type " + data.value("notificationType", "none"));
    const auto push = FriendPush::read(data);
    if (!push) return;
    // No notice is shown in this case: the player is asked at once whether to leave.
    if (!inGameMessage) return OnAppOpenedThroughNotification(push->notification);

    switch (push->notification.notificationType) {
    case NotificationType::Challenged: announceChallenge(*push); break;
    case NotificationType::ChallengeAccepted: announceAcceptance(*push); break;
    case NotificationType::TournamentEnded:
        if (!gameManager->IsTournament()) return;
        ShowNotification(TOURNAMENT_ENDED_TITLE, TOURNAMENT_ENDED_MESSAGE, unowned([] {}), {}, "Ok", {});
        break;
    default: return;
    }
    // Reached only when a notice was shown, as the other cases return, so the avatar belongs to
    // that notice.
    notificationUI.ShowAvatar(push->notification.imageUrl);
}

void GameUIController::announceChallenge(const FriendPush& push) {
    // Copied because the callbacks can run after push is gone.
    const QString id = push.notification.id;
    const Callback<> accept = bind([this, id] { AcceptChallenge(id); });
    const Callback<> decline = bind([id] { DeclineChallenge(id); });
    // Decline serves twice: for the cancel button and for too few coins. With 300 coins and a fee
    // of 500, pressing accept still declines the challenge and shows the popup.
    ShowNotification(push.notification.playerName, HAS_CHALLENGED_STRING,
                     bind([=, this] { TryAndPlayGame(push.room.themeIndex, id, accept, decline); }), decline,
                     LOCAL_ACCEPT_STRING, LOCAL_DECLINE_STRING);
}

void GameUIController::announceAcceptance(const FriendPush& push) {
    // The other side accepted this player's challenge, so this player is the host.
    const Callback<> leave = bind([this, room = push.room] { leaveForFriendRoom(room, /*isHost=*/true); });
    // Capturing with = copies push itself although it is a reference, so the theme is still there
    // when the button is pressed.
    const Callback<> checkCoins = bind([=, this] { TryAndPlayGame(push.room.themeIndex, {}, leave); });
    ShowNotification(push.notification.playerName, HAS_ACCEPTED_CHALLENGE,
                     bind([this, checkCoins] { askToExit(checkCoins); }), {}, LOCAL_PLAY_NOW_STRING, {});
}

void GameUIController::ShowNotification(const QString& title, const QString& body, Callback<> okButtonCallback,
                                        Callback<> cancelButtonCallback, const QString& okButtonText,
                                        const QString& cancelButtonText) {
    notificationUI.Show(title, body, std::move(okButtonCallback), std::move(cancelButtonCallback), okButtonText,
                        cancelButtonText);
    // Without the stop, an earlier timer would hide the new notice: one shown 20 seconds after the
    // first would go after 4.
    notificationHiding.stop();
    notificationHiding = after(notificationTime, &GameUIController::HidePopup);
}

void GameUIController::askToExit(Callback<> onYes, Callback<> onNo) {
    popup.Show(POPUP_EXIT_GAME_TITLE, POPUP_EXIT_GAME_MESSAGE, PopUpType::OkCancel, std::move(onYes), std::move(onNo),
               POPUP_YES_TEXT, POPUP_NO_Text);
}

void GameUIController::OnAppOpenedThroughNotification(const FriendNotificationData& notificationData) {
    askToExit(bind([this, notificationData] {
        // Written only on yes, so a refusal leaves the stored destination as it was.
        FriendsRoomManager::isOpenedThroughGameplayScene = true;
        FriendsRoomManager::notificationData = notificationData;
        // Cleared so that no earlier room stays beside the new notification.
        FriendsRoomManager::roomData.reset();
        leaveMatch();
    }));
}

void GameUIController::TryAndPlayGame(int themeIndex, const QString&, const Callback<>& onHaveEnoughCoins,
                                      const Callback<>& onNotEnoughCoins) {
    const auto stake = themeDetail.find(themeIndex);
    // For an unknown theme neither callback runs and nothing is shown.
    if (stake == themeDetail.end()) return;
    const auto [win, fee] = stake->second;
    const std::int64_t coins = Player::PlayerData().currentGold;
    Log::info(
        QString("Theme %1 wins %2 for a fee of %3; the player has %4").arg(themeIndex).arg(win).arg(fee).arg(coins));
    if (coins >= fee) return onHaveEnoughCoins();
    onNotEnoughCoins();
    popup.Show("Oops!", POPUP_NOT_ENOUGH_GOLD_THEME_MESSAGE, PopUpType::Ok);
}

void GameUIController::AcceptChallenge(const QString& id) {
    // Yes only sends the acceptance; the match is left when OnAcceptChallenge gets the room.
    askToExit(unowned([id] { FriendSystem::Instance()->AcceptChallenge(id); }), unowned(&ResetFriendsRoomManager));
}

void GameUIController::DeclineChallenge(const QString& id) {
    ResetFriendsRoomManager();
    FriendSystem::Instance()->DeclineChallenge(id);
}

void GameUIController::OnAcceptChallenge(bool status, const RoomData* roomData) {
    // A failed acceptance, or one without a room, keeps the player at this table.
    if (!status || !roomData) return ResetFriendsRoomManager();
    Log::info(QString("Challenge accepted: room %1, theme %2, mode %3")
                  .arg(roomData->roomId)
                  .arg(roomData->themeIndex)
                  .arg(roomData->mode));
    leaveForFriendRoom(*roomData, /*isHost=*/false);
}

void GameUIController::leaveForFriendRoom(const RoomData& room, bool isHost) {
    FriendsRoomManager::isOpenedThroughGameplayScene = true;
    FriendsRoomManager::roomData = room;
    FriendsRoomManager::isHost = isHost;
    leaveMatch();
}

// isHost keeps its value, which leaveForFriendRoom overwrites with each new room.
void GameUIController::ResetFriendsRoomManager() {
    Log::info("Resetting FriendsRoomManager Data");
    FriendsRoomManager::isOpenedThroughGameplayScene = false;
    FriendsRoomManager::roomData.reset();
}

void GameUIController::OnSocketMessageRecieved(const SocketRecievedMessage& socketMessage) {
    // simplified() turns line breaks and runs of spaces into single spaces, so a long message
    // stays one paragraph in the banner.
    socketMessagePopup.popupMessageText.setText(showSocketMessageContentInGame ? socketMessage.value.simplified()
                                                                               : POPUP_ONE_NEW_MESSAGE);
    socketMessagePopup.popupMessageView.show();
    socketMessagePopup.hiding.stop();
    socketMessagePopup.hiding = after(chatBannerTime, [this] { socketMessagePopup.popupMessageView.hide(); });
}

void GameUIController::OnInternetStateChanged(const QString& obj) {
    Log::info("Internet at the table: " + obj);
    const NetworkType current = InternetReachability::GetNetworkType();
    if (networkType != NetworkType::NONE && networkType != current)
        Log::info(QString("The network type was %1").arg(static_cast<int>(networkType)));
    networkType = current;
    if (obj == InternetReachability::connectedStatus) return;
    // The connection is tested when Retry is pressed, not when the popup opens.
    popup.Show("Oops!", POPUP_INTERNET_NOT_CONNECTED_INFO, PopUpType::OkCancel,
               bind([this] { OnInternetRetry(InternetReachability::IsConnected()); }),
               bind(&GameUIController::LoadHomeScene), LOCAL_RETRY_STRING, "Go Home");
}

void GameUIController::OnInternetRetry(bool isConn) {
    if (isConn) return Log::info("Back on the Internet");
    // Still offline: the same popup comes up again, and this goes on until a retry finds a
    // connection or the player chooses Go Home.
    OnInternetStateChanged(InternetReachability::disconnectedStatus);
}

} // namespace korvi
