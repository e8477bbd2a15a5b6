/*
 * Start-up and sign-in results are turned into a player session and a first screen. Session checks
 * and sign-in replies arrive as events, and a successful one ends in SignInUser, which stores the
 * player, announces the session and picks the screen. A returning player may be shown home earlier
 * by showReturningPlayer; isFirstScreenShown_ carries that fact over, so that the later success
 * does not navigate again. Failures end in a popup or an offer to play as guest.
 */
#include "screens/UIManager.h"

#include "backend/AppleSignInHandler.h"
#include "backend/Constants.h"
#include "backend/GameManager.h"
#include "backend/Player.h"
#include "backend/SignInManager.h"
#include "backend/WebService.h"
#include "engine/core/Settings.h"
#include "engine/ui/Navigator.h"
#include "social/FriendUiManager.h"

// The road from start-up to the first screen.
namespace korvi {
namespace {

using namespace Constants;
using KorviPool::Pool::GameManager;

struct SignInError {
    const char* type;
    const char* title;
    const char* text;
};

// OnSignInComplete searches this table by type and stops at the first match. A type that is not
// listed here gets the guest offer instead, so a new refusal that must not lead to guest play
// needs an entry.
constexpr std::array signInErrors{
    SignInError{API_UNAUTHORIZED_TYPE_BLOCKED, LOGIN_ERROR_TITLE, POPUP_LOGGED_OUT_MESSAGE_BLOCKED},
    SignInError{API_UNAUTHORIZED_TYPE_USER_DELETED, LOGIN_ERROR_TITLE, POPUP_LOGGED_OUT_MESSAGE_DELETED},
    SignInError{API_UNAUTHORIZED_TYPE_INVALID_CREDENTIALS, LOGIN_ERROR_TITLE, POPUP_INVALID_CREDENTIALS},
    SignInError{API_UNAUTHORIZED_TYPE_EMAIL_EXISTS, REGISTER_ERROR_TITLE, POPUP_EMAIL_EXISTS},
};

void showLoginScreen() { ui::navigate(SHOW_LOGIN_SCREEN_GE); }

} // namespace

SignInManager& UIManager::signInManager() { return *GameManager::Instance()->signInManager; }

void UIManager::listenToSignIn() {
    listen(signInManager().onTryVerify, &UIManager::OnTryVerify);
    listen(signInManager().onVerifySession, &UIManager::OnVerifySession);
    listen(signInManager().onSignInComplete, &UIManager::OnSignInComplete);
    listen(signInManager().onForgotPassword, &UIManager::OnForgotPassword);
    listen(signInManager().onGetSocialDetails,
           [this](bool ok, const PlayerProfileData& details) { OnGetSocialDetails(ok, details); });
    // beginSession raises this event with the stored player, so a finished sign-in reaches
    // OnGetSocialDetails by this overload, without the success flag that a profile request
    // carries.
    listen(OnGetPlayerData, [this](const PlayerData& player) { OnGetSocialDetails(player); });
    listen(GameManager::Instance()->appleSignInHandler->onAppleLogin,
           [this](bool ok, const AppleLoginData&) { OnAppleLogin(ok); });
    listen(korvi::FriendUiManager::onAppOpenedThroughNotification, &UIManager::OnAppThroughNotification);
}

void UIManager::OnTryVerify(bool online) {
    if (!online) {
        returningPlayer_.stop(); // the dialog offers the way home
        showOfflineDialog(
            unowned([] { SignInManager::CheckInternetConnection(signInManager().bind(&SignInManager::TryVerify)); }));
    }
    mainScreenUI.freeCoinsButton.setVisible(online);
    UpdateSettingsScreenUI();
}

// The wait for the early home screen ends whatever the answer is. Left running, it could still
// navigate home after SignInUser had chosen a room or the leaderboard.
void UIManager::OnVerifySession(bool ok) {
    returningPlayer_.stop();
    if (ok)
        SignInUser();
    else
        SocialLogin(SignIn::LEADERBOARD);
}

void UIManager::SocialLogin(SignIn signIn) {
    ToggleLoading(true);
    signInManager().SocialLogin(signIn);
}

// A listed refusal shows its own message and returns, while any other failure, including one with
// an empty type, falls through to the guest offer. Confirming that offer signs in as guest, and
// declining it leads to the login screen.
void UIManager::OnSignInComplete(bool ok, const QString& responseType) {
    if (ok) return SignInUser();
    ToggleLoading(false);
    for (const SignInError& error : signInErrors) {
        if (responseType != error.type) continue;
        if (ui::Navigator::Instance()->currentScreen().isEmpty()) showLoginScreen(); // refused at start-up
        return popup.Show(error.title, error.text, PopUpType::Ok);
    }
    if (!responseType.isEmpty()) Log::info(SIGN_IN_ERROR_INFO + (' ' + responseType));
    popup.Show(POPUP_BUY_ITEM_FAILED_TITLE, "Login failed!!" + responseType + "\nDo you want to continue as guest.",
               PopUpType::OkCancel, bind([this] { SocialLogin(SignIn::GUEST); }), unowned(showLoginScreen));
}

// Success needs nothing here: the loading view stays up until the sign-in result itself arrives.
void UIManager::OnAppleLogin(bool ok) {
    if (!ok) ToggleLoading(false);
}

// The order matters. The player must be stored before beginSession announces the record, and
// loading is switched off before the first screen because the leaderboard route switches it on
// again.
void UIManager::SignInUser() {
    isSigningIn = true;
    Player::FetchUser(SignInManager::TempPlayer());
    ToggleLoading(false);
    beginSession();
    // The exchange uses the flag up: a home screen shown early suppresses one navigation, and the
    // next sign-in chooses its screen afresh.
    if (!std::exchange(isFirstScreenShown_, false)) showFirstScreen();
    restartNotificationWait();
}

Routine UIManager::showReturningPlayer() {
    // A server that is slow to answer does not keep the player from home: the record held is shown, and the session
    // check brings the server's behind it. A friend room and the leaderboard need the session first.
    if (!WebService::usetoken || Player::PlayerData().playerServerId.isEmpty()) co_return;
    if (FriendsRoomManager::isOpenedThroughGameplayScene || FriendsRoomManager::openTournamentLeaderboard) co_return;
    co_await seconds(setting<double>("account.homeWait"));
    Log::info("Home before the session check has answered");
    // Set before navigating, so that the SignInUser that follows keeps the player on the screen
    // already open.
    isFirstScreenShown_ = true;
    ToggleLoading(false);
    ShowHomeScreen();
}

void UIManager::beginSession() {
    OnGetPlayerData.raise(Player::PlayerData());
    GameManager::Instance()->OnSignInUser();
}

void UIManager::showFirstScreen() {
    // Reading the flag also clears it, so a later sign-in does not enter the same room again. Room
    // data takes precedence over a notification, which is consumed when it is used.
    if (std::exchange(FriendsRoomManager::isOpenedThroughGameplayScene, false)) {
        ShowHomeScreen(); // what is left on view should the room or the message lead nowhere
        if (const auto room = FriendsRoomManager::roomData)
            GetFriendsMatch(*room);
        else if (const auto notification = std::exchange(FriendsRoomManager::notificationData, std::nullopt))
            OnAppThroughNotification(*notification);
    } else if (FriendsRoomManager::openTournamentLeaderboard) {
        // openTournamentLeaderboard is not cleared here. LoadLeaderboardCoroutine does that once
        // it knows whether a tournament exists.
        ShowLeaderboardScreen();
        start(LoadLeaderboardCoroutine());
    } else {
        ShowHomeScreen();
    }
}

} // namespace korvi
