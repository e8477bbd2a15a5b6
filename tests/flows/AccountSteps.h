#pragma once

#include "support/Device.h"

// The steps that the account flows share.
namespace korvi::test {

inline const Json withoutGamesService{{"account", {{"gamesService", false}}}};
inline const QString guestOffer = "Login failed!!\nDo you want to continue as guest.";

/// Waits for the dialog with that text and taps one of its buttons.
inline void answer(Device& device, const QString& text, const QString& button = "dialog.ok") {
    device.waitForText(text);
    device.tap(button);
}

inline QString playerId(Device& device) { return jsonField<QString>(device.look(), "playerId"); }

/// From the start of a device without a games-service account.
inline void openEmailLogin(Device& device) {
    answer(device, guestOffer, "dialog.cancel");
    device.tap("login.email");
}

inline void logIn(Device& device, const QString& email, const QString& password) {
    device.type("emailLogin.email", email);
    device.type("emailLogin.password", password);
    device.tap("emailLogin.submit");
}

/// The name, the e-mail address, the password and its confirmation.
inline void signUp(Device& device, const std::array<QString, 4>& entries) {
    const std::array fields{"signUp.name", "signUp.email", "signUp.password", "signUp.confirmPassword"};
    for (std::size_t i = 0; i < fields.size(); ++i) device.type(fields[i], entries[i]);
    device.tap("signUp.submit");
}

inline void chooseAccount(Device& device, const QString& button, const QString& name) {
    device.tap(button);
    device.type("chooser.name", name);
    device.tap("chooser.continue");
}

/// From the home screen.
inline void pickPicture(Device& device, const QString& path) {
    device.tap("home.profile");
    device.tap("profile.changePhoto");
    device.type("gallery.path", path);
    device.tap("gallery.open");
}

/// From the settings screen.
inline void logOut(Device& device) {
    device.tap("settings.logout");
    answer(device, "Do you want to logout?");
    device.waitForScreen("login");
}

} // namespace korvi::test
