/*
 * Fills the login panel from the remembered login and stores a new one when the social engine
 * reports success. Sign-up and login share one handler, which reads the fields at the moment the
 * answer arrives, not when the request was sent.
 */
#include "hub/LoginMenuManager.h"

#include "hub/LoginManager.h"
#include "hub/NetworkManager.h"
#include "platform/Browser.h"
#include "platform/SecretStore.h"

namespace korvi {
namespace {

constexpr const char* rememberKey = "SaveEmail";
constexpr const char* emailKey = "PlayerEmail";
constexpr const char* passwordKey = "PlayerPassword";

} // namespace

void LoginMenuManager::onEnable() {
    listen(NetworkManager::social().OnSignUp, &LoginMenuManager::OnLogin);
    listen(NetworkManager::social().OnLogin, &LoginMenuManager::OnLogin);
    if (DataManager::GetIntData(rememberKey) == 1 && LoginManager::logined()) {
        email.setText(DataManager::GetString(emailKey));
        password.setText("Password"); // the stored one is never shown
    }
    // Remembering is switched on again at each enabling, whatever the user chose before.
    saveEmail.setOn(true);
}

void LoginMenuManager::OnLogin(LoginedState state) {
    if (state == LoginedState::Successful && saveEmail.isOn()) SaveLogin();
}

void LoginMenuManager::SaveLogin() {
    DataManager::SetIntData(rememberKey, 1);
    DataManager::SetString(emailKey, email.text());
    // The password goes to the platform's secret store, apart from the flag and the address in the
    // game's data.
    platform::secrets().write(passwordKey, password.text());
}

void LoginMenuManager::OpenPrivacyPolicyURL() { platform::browser().open(NetworkManager::privacyPolicyURL()); }

} // namespace korvi
