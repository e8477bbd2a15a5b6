/*
 * Keeps the push message and acts on it once, by opening a friend's room, the challenges screen or
 * the sign-in error. The waiting routine runs for a player with a server id, and
 * OnNotificationClicked can also be called directly.
 */
#include "screens/UIManager.h"

#include "backend/Constants.h"
#include "backend/GameManager.h"
#include "backend/Player.h"
#include "engine/ui/Navigator.h"
#include "social/FriendUiManager.h"

// The push message that opened the game waits here until a player is signed in.
namespace korvi {

void UIManager::OnAppThroughNotification(const FriendNotificationData& notification) {
    friendNotificationData = std::make_shared<FriendNotificationData>(notification);
    isAppOpenedThroughNotification = true;
}

void UIManager::restartNotificationWait() {
    notificationClickCoroutine.stop();
    if (!Player::PlayerData().playerServerId.isEmpty())
        notificationClickCoroutine = start(NotificationClickCoroutine());
}

Routine UIManager::NotificationClickCoroutine() {
    co_await until([this] { return friendNotificationData != nullptr; });
    if (isAppOpenedThroughNotification) OnNotificationClicked();
}

void UIManager::OnNotificationClicked() {
    // Taking the message out first means a second call finds nothing and cannot join the same room
    // twice.
    const auto notification = std::exchange(friendNotificationData, nullptr);
    if (!notification) return;
    switch (notification->notificationType) {
    case NotificationType::SignedInElsewhere:
        KorviPool::Pool::GameManager::Instance()->OnAPIRequestInvalid(Constants::API_UNAUTHORIZED_TYPE_LOGIN);
        break;
    case NotificationType::ChallengeAccepted:
        GetFriendsMatch({.roomId = notification->roomId,
                         .mode = static_cast<int>(GAME_MODE::PLAY_WITH_FRIENDS),
                         .themeIndex = notification->bet,
                         .users = {Player::PlayerData().playerServerId, notification->id}});
        break;
    case NotificationType::Challenged:
        ui::navigate(Constants::PLAY_WITH_FRIENDS_GE);
        FirebaseHandler::LogEvent(Constants::EVENT_ONE_VS_ONE_CLICKED);
        OpenChallengesScreen();
        break;
    default: break;
    }
    // Cleared after the switch, because OpenChallengesScreen still reads the flag.
    isAppOpenedThroughNotification = false;
}

void UIManager::OpenChallengesScreen() {
    if (isAppOpenedThroughNotification) friendUiManager->ShowChallenges();
}

} // namespace korvi
