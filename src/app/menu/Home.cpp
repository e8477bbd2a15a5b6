/*
 * Wires up the home screen, the profile and the settings screen. Buttons run UIManager operations,
 * while the two sliders call AudioManager's static functions directly. Clicks and routes are
 * independent: home.settings runs OnSettingsClicked, and a route of its own opens the settings
 * screen.
 */
#include "app/menu/Menu.h"
#include "backend/Constants.h"
#include "localization/LanguageChoice.h"
#include "screens/AudioManager.h"
#include "screens/GraphicsChoice.h"
#include "screens/UIManager.h"

namespace korvi {
namespace {

void addSettings(Menu& menu) {
    UIManager& screens = menu.ui;
    scenes().create("AudioManager").add<AudioManager>();
    menu.canvas.add<GraphicsChoice>();
    menu.canvas.add<LanguageChoice>();
    screens.listen(menu.hold<ui::Slider>("settings.sfx").onValueChanged, AudioManager::ControlSFX);
    screens.listen(menu.hold<ui::Slider>("settings.music").onValueChanged, AudioManager::ControlMusic);
    // The operation needs to know which account to link, so a lambda fixes that argument for each
    // button.
    menu.onClick("settings.facebook", screens.bind([&screens] { screens.CheckLinkwithSocial(LinkType::FACEBOOK); }));
    menu.onClick("settings.google", screens.bind([&screens] { screens.CheckLinkwithSocial(LinkType::GOOGLE); }));
    menu.onClick("settings.privacy", screens.bind(UIManager::OnPrivacyPolicyClick));
    menu.onClick("settings.terms", screens.bind(UIManager::OnTermsAndConditionsClick));
    menu.onClick("settings.logout", screens.bind(&UIManager::ShowLogoutGamePopup));
    menu.addRoutes({
        {"home", "home.settings", "settings"},
        {"settings", "settings.back", ui::Route::back},
    });
}

} // namespace

void addHome(Menu& menu) {
    UIManager& screens = menu.ui;
    menu.addRoutes({{ui::Route::anywhere, Constants::SHOW_HOME_SCREEN_GE, "home"}});
    // The player's info bar follows the main screen: it is shown with it and hidden with it.
    screens.listen(screens.mainScreenUI.mainScreenView.onVisibleChanged,
                   [&screens](bool visible) { screens.playerInfoBarUI.playerInfoView.setVisible(visible); });
    menu.onClick("home.profile", screens.bind([&screens] { screens.playerViewInfoUI.playerViewInfo.show(); }));
    menu.onClick("profile.changePhoto", screens.bind(&UIManager::OnProfileClicked));
    // The mode is read at the click, not while the menu is built, so the button toggles: offline
    // passes false, online passes true.
    menu.onClick("home.offline", screens.bind([&screens] { screens.OnInternetRetry(!UIManager::isOfflineMode()); }));
    menu.onClick("home.freeCoins", screens.bind(&UIManager::ShowRewardedAd));
    menu.onClick("home.shop", screens.bind(UIManager::OnShopClicked));
    menu.onClick("home.settings", screens.bind(UIManager::OnSettingsClicked));
    addSettings(menu);
}

} // namespace korvi
