/*
 * Takes a friend challenge from the first press to the room, and turns incoming pushes into cards
 * the player can answer. `playerID` links a request with its reply: Challenge stores it, the theme
 * choice sends it, and the reply handlers use it to find the row or entry to change. Joining from
 * a push or a counter-challenge goes through TryAndPlayGame first, which compares the player's
 * gold with the theme's fee before the accept or join callback runs.
 */
#include "backend/Constants.h"
#include "backend/GameManager.h"
#include "backend/Player.h"
#include "screens/UIManager.h"
#include "social/FriendPush.h"
#include "social/FriendSystem.h"
#include "social/FriendUiManager.h"

namespace korvi {
namespace {

using namespace Constants;

constexpr double notificationTime = 24; // seconds

KorviPool::Pool::GameManager& appCore() { return *KorviPool::Pool::GameManager::Instance(); }

} // namespace

void FriendUiManager::Challenge(const QString& id) {
    playerID = id;
    onChallengeFriend.raise();
}

void FriendUiManager::OnSelectChallengeTheme(int theme) {
    ToggleLoading(true);
    FriendSystem::Instance()->ChallengeFriend(playerID, theme);
}

void FriendUiManager::AcceptChallenge(const QString& id) {
    beginRequest(id);
    FriendSystem::Instance()->AcceptChallenge(id);
}

void FriendUiManager::DeclineChallenge(const QString& id) {
    beginRequest(id);
    FriendSystem::Instance()->DeclineChallenge(id);
}

// A `bet` that names no theme ends the call without running either callback. Gold equal to the fee
// is enough: with 500 gold a fee of 500 passes, and a fee of 501 leads to the popup.
void FriendUiManager::TryAndPlayGame(int bet, const QString&, const Callback<>& onHaveEnoughCoins,
                                     const Callback<>& onNotEnoughCoins) {
    const auto stake = UIManager::themeDetail.find(bet);
    if (stake == UIManager::themeDetail.end()) return;
    if (Player::PlayerData().currentGold >= stake->second.fee) return onHaveEnoughCoins();
    // Runs before the popup opens, so a caller that passes a decline here turns the challenge down
    // at once, whether or not the player then watches an ad.
    onNotEnoughCoins();
    UIManager& menu = *appCore().uiManager;
    menu.popup.Show("Oops!", POPUP_NOT_ENOUGH_GOLD_THEME_MESSAGE, PopUpType::OkCancel,
                    menu.bind(&UIManager::ShowRewardedAd), {}, "Watch Ads", "Cancel");
}

void FriendUiManager::OnChallengeFriend(bool success, const ChallengeFriendData* data) {
    if (!finishRequest(success)) return;
    // The friend has challenged this player first, so no row is marked as sent; the player is
    // asked to answer that challenge instead.
    if (data && data->alreadyChallenged) return offerCounterChallenge(*data);
    // The same friend can stand in both lists, and both rows have to change or one would still
    // offer the challenge.
    for (const FriendList* list : {&friendList, &searchList}) {
        if (FriendInfoUI* row = list->find(playerID)) {
            row->isChallenged = true;
            row->ChangeFriendUiState(FriendUiState::SENT_CHALLENGE);
        }
    }
}

void FriendUiManager::offerCounterChallenge(const ChallengeFriendData& challenge) {
    // The callbacks below capture the local `id`, not the member, because another request may
    // change `playerID` while the popup is open.
    const QString id = playerID = challenge.challengerId;
    // Where `bet` names no theme, the room's own check still stands between the player and the table.
    const int theme = UIManager::themeDetail.contains(challenge.bet) ? challenge.bet : Challenges.value(id);
    const Callback<> accept = bind([this, id] { AcceptChallenge(id); });
    appCore().uiManager->popup.Show(POPUP_CHALLENGE_FRIEND_TITLE, POPUP_FRIEND_ALREADY_CHALLENGED_MESSAGE,
                                    PopUpType::OkCancel, bind([=, this] { TryAndPlayGame(theme, id, accept); }),
                                    bind([this, id] { DeclineChallenge(id); }), LOCAL_ACCEPT_STRING,
                                    LOCAL_DECLINE_STRING);
}

void FriendUiManager::OnAcceptChallenge(bool success, const RoomData* room) {
    // Comes before the test of `success`, so that a failed request also takes the loading display
    // away.
    ToggleLoading(false);
    if (!success) return;
    challengeList.remove(playerID);
    onRecievedGame.raise(*room);
}

void FriendUiManager::OnDeclineChallenge(bool success) {
    ToggleLoading(false);
    // After a failure the entry stays in the list, and the player can still answer it.
    if (success) challengeList.remove(playerID);
}

void FriendUiManager::OnFirebaseMessageReceived(const PushData& data, bool inGameMessage) {
    const auto push = FriendPush::read(data);
    if (!push) return;
    // A push from outside the game is handed on without a card and without the login test below.
    if (!inGameMessage) return OnAppOpenedThroughNotification(push->notification);
    if (Player::PlayerData().isLoggedIn) announce(*push); // after a logout the device still gets the account's pushes
}

void FriendUiManager::announce(const FriendPush& push) {
    const QString id = push.notification.id;
    const int theme = push.room.themeIndex;
    const Callback<> accept = bind([this, id] { AcceptChallenge(id); });
    const Callback<> decline = bind([this, id] { DeclineChallenge(id); });
    // The room is copied into the callback, since `push` is a reference that need not outlive this
    // call, while the card's button is pressed later.
    const Callback<> join = unowned([room = push.room] { onRecievedGame.raise(room); });
    switch (push.notification.notificationType) {
    case NotificationType::Challenged:
        // `decline` is passed twice: for the card's cancel button, and to TryAndPlayGame for a
        // player who presses accept without enough gold.
        ShowNotification(push.notification.playerName, HAS_CHALLENGED_STRING,
                         bind([=, this] { TryAndPlayGame(theme, id, accept, decline); }), decline, LOCAL_ACCEPT_STRING,
                         LOCAL_DECLINE_STRING);
        break;
    case NotificationType::ChallengeAccepted:
        ShowNotification(push.notification.playerName, HAS_ACCEPTED_CHALLENGE,
                         bind([=, this] { TryAndPlayGame(theme, id, join); }), {}, LOCAL_PLAY_NOW_STRING,
                         LOCAL_DECLINE_STRING);
        break;
    case NotificationType::TournamentEnded:
        ShowNotification(TOURNAMENT_ENDED_TITLE, TOURNAMENT_ENDED_MESSAGE, unowned([] {}), {}, "Ok", {});
        break;
    case NotificationType::SignedInElsewhere:
        // The id is compared with the signed-in player's, so a push meant for another account does
        // not end this session.
        if (id == Player::PlayerData().playerServerId) appCore().OnAPIRequestInvalid(API_UNAUTHORIZED_TYPE_LOGIN);
        // Returning here, as the default case does, skips the avatar below, which belongs to a
        // card that has just been shown.
        return;
    default: return;
    }
    notificationUI.ShowAvatar(push.notification.imageUrl);
}

void FriendUiManager::ShowNotification(const QString& title, const QString& body, Callback<> okButtonCallback,
                                       Callback<> cancelButtonCallback, const QString& okButtonText,
                                       const QString& cancelButtonText) {
    notificationUI.Show(title, body, std::move(okButtonCallback), std::move(cancelButtonCallback), okButtonText,
                        cancelButtonText);
    after(notificationTime, &FriendUiManager::HidePopup);
}

void FriendUiManager::OnAppOpenedThroughNotification(const FriendNotificationData& notificationData) {
    onAppOpenedThroughNotification.raise(notificationData);
}

} // namespace korvi
