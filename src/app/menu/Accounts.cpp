/*
 * Sets up signing in: the handlers, the login screen and the e-mail screens. The handlers sit on
 * one host object and are handed to the sign-in manager and the core. Clicks run UIManager
 * operations while routes change the screen, and one button can have both: login.email calls
 * OnLoginWithEmail and leads to emailLogin.
 */
#include "app/menu/Menu.h"
#include "backend/AppleSignInHandler.h"
#include "backend/Constants.h"
#include "backend/DownloadHandler.h"
#include "backend/GameManager.h"
#include "backend/LeaderBoardSignInHandler.h"
#include "backend/SignInManager.h"
#include "platform/AccountChooser.h"
#include "platform/Gallery.h"
#include "screens/InputFieldsCleaner.h"
#include "screens/UIManager.h"

namespace korvi {
namespace {

void addSignInServices(Menu& menu) {
    GameObject& host = scenes().create("SignInManager");
    auto& signIn = host.add<PoolSignInManager>();
    signIn.leaderBoardSignInHandler = host.add<LeaderBoardSignInHandler>();
    // Evaluated from the right: the core's field is set first and signIn takes its value from
    // there, so both refer to the same handler.
    signIn.appleSignInHandler = menu.core.appleSignInHandler = host.add<AppleSignInHandler>();
    menu.core.signInManager = signIn;
    host.add<platform::AccountChooser>();
    host.add<platform::Gallery>();
    scenes().create("DownloadHandler").add<DownloadHandler>();
}

void addLoginScreen(Menu& menu) {
    UIManager& screens = menu.ui;
    const std::map<QString, SignIn> buttons{
        {"login.facebook", SignIn::FACEBOOK},
        {"login.google", SignIn::GOOGLE},
        {"login.guest", SignIn::GUEST},
        {"login.apple", SignIn::APPLE},
        {"login.gamesService", SignIn::LEADERBOARD},
    };
    // bind_front stores its own copy of kind, so the map may go when this function returns. A
    // later press of login.guest calls SocialLogin with SignIn::GUEST.
    for (const auto& [button, kind] : buttons)
        menu.onClick(button, screens.bind(std::bind_front(&UIManager::SocialLogin, &screens, kind)));
    menu.addRoutes({
        {ui::Route::anywhere, Constants::SHOW_LOGIN_SCREEN_GE, "login"},
        {ui::Route::anywhere, Constants::RESET_GAME_UI_GE, "login"},
    });
}

void addEmailScreens(Menu& menu) {
    UIManager& screens = menu.ui;
    menu.canvas.add<InputFieldsCleaner>("emailLogin", QStringList{"email", "password"});
    menu.canvas.add<InputFieldsCleaner>("signUp", QStringList{"name", "email", "password", "confirmPassword"});
    menu.onClick("login.email", screens.bind(&UIManager::OnLoginWithEmail));
    menu.onClick("emailLogin.signUp", screens.bind(&UIManager::OnSignUpClicked));
    menu.onClick("emailLogin.forgotPassword", screens.bind(&UIManager::ForgotPassword));
    // A field's Enter key counts as its click.
    for (const char* control : {"emailLogin.submit", "emailLogin.password"})
        menu.onClick(control, screens.bind(&UIManager::LoginWithEmail));
    // Of the sign-up fields only confirmPassword is bound, so Enter in name, email or password
    // submits nothing.
    for (const char* control : {"signUp.submit", "signUp.confirmPassword"})
        menu.onClick(control, screens.bind(&UIManager::SignUpWithEmail));
    // These entries only move between screens; the operations bound above to login.email and
    // emailLogin.signUp are separate and need their own lines.
    menu.addRoutes({
        {"login", "login.email", "emailLogin"},
        {"emailLogin", "emailLogin.signUp", "signUp"},
        {"emailLogin", "emailLogin.back", ui::Route::back},
        {"signUp", "signUp.back", ui::Route::back},
    });
}

} // namespace

void addAccounts(Menu& menu) {
    addSignInServices(menu);
    addLoginScreen(menu);
    addEmailScreens(menu);
}

} // namespace korvi
