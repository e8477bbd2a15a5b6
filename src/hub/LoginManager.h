#pragma once

#include "hub/DataManager.h"
#include "hub/FacebookManager.h"

namespace korvi {

/// Whether the social engine's logins have succeeded. Neither says anything of the account on the game's server.
class LoginManager {
public:
    static bool logined() { return DataManager::GetIntData(loginedKey) == 1; }
    static void setLogined(bool value) { DataManager::SetIntData(loginedKey, value ? 1 : 0); }
    static bool loginedFacebook() { return FacebookManager::IsLoggedIn(); }

private:
    static constexpr const char* loginedKey = "IsLogined";
};

} // namespace korvi
