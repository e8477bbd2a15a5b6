#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hub/SocialEngine.h"

namespace korvi {

/// A login panel for the social engine, which can remember its last login.
class LoginMenuManager : public Component {
public:
    void OpenLoginWindow() { loginPanel.show(); }
    static void OpenPrivacyPolicyURL();

private:
    void onEnable() override;
    void OnLogin(LoginedState state);
    void SaveLogin();

    ui::View loginPanel{"socialLogin"};
    ui::Field email{"socialLogin.email"};
    ui::Field password{"socialLogin.password"};
    ui::Toggle saveEmail{"socialLogin.remember"};
};

} // namespace korvi
