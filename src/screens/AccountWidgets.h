#pragma once

#include "engine/ui/Widgets.h"

// The widget groups of the home, settings and sign-in screens.
namespace korvi {

struct MainScreenUI {
    ui::View mainScreenView{"home"};
    ui::Label player_IdText{"home.ping"};
    /// Shown only while offline; a tap tries to go online.
    ui::Button playOffline{"home.offline"};
    ui::Button tournamentButton{"home.tournament"};
    ui::Button freeCoinsButton{"home.freeCoins"};
    /// The countdown's plate on the tournament card, and its text.
    ui::View timer{"home.tournamentTimer"};
    ui::Label tournamentTimer{"home.timer"};
};

struct PlayerInfoBarUI {
    ui::View playerInfoView{"playerBar"};
    ui::Label playerName{"playerBar.name"};
    ui::Picture playerPhoto{"playerBar.photo"};
    ui::Label levelText{"playerBar.level"};
    ui::Slider xpValueSlider{"playerBar.experience"};
};

struct SettingsScreenUI {
    ui::Slider sfxSlider{"settings.sfx"};
    ui::Slider musicSlider{"settings.music"};
    ui::Button facebookButton{"settings.facebook"};
    ui::Label facebookButtonText{"settings.facebook"};
    ui::Button googleButton{"settings.google"};
    ui::Label googleButtonText{"settings.google"};
    ui::View offlineNotice{"settings.offline"};
    ui::Label versionText{"settings.version"};
};

struct SignUpScreenUI {
    ui::Field nameField{"signUp.name"};
    ui::Field emailField{"signUp.email"};
    ui::Field passwordField{"signUp.password"};
    ui::Field confirmPasswordField{"signUp.confirmPassword"};
};

struct LoginWithEmailScreenUI {
    ui::Field emailField{"emailLogin.email"};
    ui::Field passwordField{"emailLogin.password"};
};

} // namespace korvi
