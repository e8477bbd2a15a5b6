#pragma once

#include "engine/core/Event.h"
#include "platform/AccountProvider.h"

namespace korvi {

class FacebookSignInHandler {
public:
    static inline Event<bool> onInitialized;
    static inline Event<platform::ProviderResult> onLogin;
    static inline Event<> onAlreadyLoggedIn;
    static inline Event<Json> onUserInfoFetched;
    static inline Event<QString> onProfilePicURLFetched;
    static inline Event<> onSignOutComplete;

    static void Initialize();
    /// Logs in, unless the provider still holds a user.
    static void InitializeProcess();
    static void GetUserInfo();
    static QString GetUserID();
    /// A secret.
    static QString GetAccessTokenString();
    static void GetFacebookProfilePic(const QString& userID);
    /// Where anyone can fetch that user's picture; empty when it has none.
    static QString publicPictureUrl(const QString& userID);
    static void SignOut();
};

} // namespace korvi
