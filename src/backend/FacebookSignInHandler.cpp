/*
 * Passes sign-in, profile queries and sign-out on to the account provider and reports the outcomes
 * through static events. It holds no account itself but asks the provider each time, so listeners
 * should be attached before a call, as some events are raised before it returns.
 */
#include "backend/FacebookSignInHandler.h"

#include "backend/GameManager.h"
#include "engine/core/Settings.h"

namespace korvi {
namespace {

platform::AccountProvider& client() { return engine().service<platform::FacebookAccounts>(); }

} // namespace

void FacebookSignInHandler::Initialize() { onInitialized.raise(setting<bool>("account.facebook")); }

void FacebookSignInHandler::InitializeProcess() {
    // With an account still held, onLogin is not raised, so a caller has to listen to both events.
    if (client().account()) return onAlreadyLoggedIn.raise();
    client().signIn({.permissions = {"public_profile", "email"}},
                    unowned([](const platform::ProviderResult& result) { onLogin.raise(result); }));
}

void FacebookSignInHandler::GetUserInfo() {
    client().query("/me?fields=name,email", unowned([](const Json& result) { onUserInfoFetched.raise(result); }));
}

QString FacebookSignInHandler::GetUserID() { return client().account().value_or(platform::ProviderAccount()).id; }

QString FacebookSignInHandler::GetAccessTokenString() { return client().accessCode(); }

void FacebookSignInHandler::GetFacebookProfilePic(const QString& userID) {
    // With redirect=false the service answers with JSON instead of the picture itself, and the
    // address lies in "url" inside "data".
    client().query(userID + "/picture?redirect=false&width=256&height=256", unowned([](const Json& result) {
                       onProfilePicURLFetched.raise(jsonField<QString>(jsonField<Json>(result, "data"), "url"));
                   }));
}

// The stand-in serves no pictures of its own: an account has the picture address that it was given, if any, and
// anyone can fetch that.
QString FacebookSignInHandler::publicPictureUrl(const QString& userID) {
    const auto account = client().account();
    return account && account->id == userID ? account->pictureUrl : QString();
}

void FacebookSignInHandler::SignOut() {
    client().signOut();
    onSignOutComplete.raise();
}

} // namespace korvi
