/*
 * Offers Google sign-in as static calls whose outcomes arrive through two events.
 */
#pragma once

#include "engine/core/Event.h"
#include "platform/AccountProvider.h"

namespace korvi {

class GoogleSignInHandler {
public:
    static inline Event<bool, platform::ProviderResult> onSignIn;
    static inline Event<> onSignOutComplete;

    static void InitializeProcess();
    static void OnSignIn();
    static void OnSilentSignIn();
    static void SignOut();

private:
    static void report(const platform::ProviderResult& result);

    // Holds no client id until InitializeProcess fills it; OnSignIn sends it as it stands.
    static inline platform::ProviderRequest m_Configuration;
};

} // namespace korvi
