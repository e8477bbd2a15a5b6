#include "backend/FacebookSignInHandler.h"

#include "backend/GameManager.h"
#include "engine/core/Settings.h"

namespace korvi {
namespace {

platform::AccountProvider& client() { return engine().service<platform::FacebookAccounts>(); }

} // namespace

void FacebookSignInHandler::Initialize() { onInitialized.raise(setting<bool>("account.facebook")); }

void FacebookSignInHandler::InitializeProcess() {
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
    client().query(userID + "/picture?redirect=false&width=256&height=256", unowned([](const Json& result) {
                       onProfilePicURLFetched.raise(jsonField<QString>(jsonField<Json>(result, "data"), "url"));
                   }));
}

QString FacebookSignInHandler::publicPictureUrl(const QString& userID) {
    auto graph = setting<QString>("account.facebookGraphUrl");
    graph.replace("{0}", KorviPool::Pool::GameManager::MATCH_SERVER_URL());
    return graph + userID + "/picture?type=square&width=256&height=256&redirect=true";
}

void FacebookSignInHandler::SignOut() {
    client().signOut();
    onSignOutComplete.raise();
}

} // namespace korvi
