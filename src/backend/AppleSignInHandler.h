#pragma once

#include "engine/scene/Component.h"

namespace korvi {

struct AppleLoginData {
    QString emailID;
    QString userName;
    QString appleID;
    QString idToken;
};

/// This platform has no Apple sign-in: its button is hidden, and no result ever comes.
class AppleSignInHandler : public Component {
public:
    Event<bool, AppleLoginData> onAppleLogin;

    void Login() {}
};

} // namespace korvi
