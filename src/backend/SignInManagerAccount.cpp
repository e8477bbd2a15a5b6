/*
 * Links provider accounts, updates the profile, requests password resets and ends the session.
 * GetLinkWithSocial has the provider's account read and reported through onGetSocialDetails, while
 * CheckLinkWithSocial and LinkWithSocial put an account to the server. Their replies may carry a
 * session, which OnSignIn takes up before the caller's callback runs. LogoutGame undoes what
 * OnSignIn set up and signs out of the providers.
 */
#include "backend/SignInManager.h"

#include "backend/Constants.h"
#include "backend/FacebookSignInHandler.h"
#include "backend/FirebaseHandler.h"
#include "backend/GoogleSignInHandler.h"
#include "backend/LeaderBoardSignInHandler.h"
#include "platform/SecretStore.h"

// What can be done with an account once it exists.
namespace korvi {
namespace {

constexpr const char* CHECK_SOCIAL_LINK_URL = "/v1/user/checkSocialAccount";
constexpr const char* LINK_SOCIAL_URL = "/v1/user/linkSocialAccount";
constexpr const char* FORGOT_PASSWORD_URL = "/v1/user/forgot_password";
constexpr const char* CONVERT_IMAGE_TO_URL = "/v1/user/createThumbnail";

} // namespace

void SignInManager::GetLinkWithSocial(LinkType kind) {
    // Set before the provider starts, because reportProviderAccount reads it when the answer
    // comes; with LOGIN the same answer would sign the player in.
    socialSignInType = SocialSignInType::CHECK;
    if (kind == LinkType::GOOGLE) GoogleSignInHandler::OnSignIn();
    if (kind == LinkType::FACEBOOK) FacebookSignInHandler::InitializeProcess();
}

void SignInManager::CheckLinkWithSocial(LinkType kind, const QString& socialID, LinkCheckCallback callback,
                                        const QString& photoURL, const QString& name) {
    socialSignInType = SocialSignInType::LINK;
    // The namespace is spelled out because inside the class the bare name means this method, not
    // the request record.
    const korvi::CheckLinkWithSocial request{name, socialID, photoURL, kind};
    post(CHECK_SOCIAL_LINK_URL, toJson(request),
         bind([this, callback = std::move(callback)](bool ok, const QString& text) {
             const SignInCallBack reply = signInReply(ok, text);
             // Codes 400 and 409 are completed checks that leave the session alone: they give true
             // with false, and true with true. Code 200 counts only if OnSignIn accepts its
             // session; without one it falls through to the failure below, as an unknown code
             // does.
             if (reply.statusCode == LinkStatus::emailNotVerified) return callback(true, false, reply);
             if (reply.statusCode == LinkStatus::heldByAnother) return callback(true, true, reply);
             if (reply.statusCode == LinkStatus::linked && OnSignIn(reply)) return callback(true, true, reply);
             callback(false, false, {});
         }));
}

void SignInManager::LinkWithSocial(LinkType kind, const QString& socialID, LinkCallback callback, bool keepLinkedData,
                                   const QString& photoURL, const QString& name) {
    socialSignInType = SocialSignInType::LINK;
    const korvi::LinkWithSocial request{name, socialID, photoURL, keepLinkedData, kind, FirebaseHandler::deviceToken};
    post(LINK_SOCIAL_URL, toJson(request), bind([this, callback = std::move(callback)](bool ok, const QString& text) {
             const SignInCallBack reply = signInReply(ok, text);
             // The link counts as made only when the reply's session was taken up. On failure the
             // caller gets an empty reply, not the server's.
             const bool linked = OnSignIn(reply);
             callback(linked, linked ? reply : SignInCallBack());
         }));
}

void SignInManager::UpdateUser(const QString& updateDetails, RequestCallback callback) {
    // The text is already JSON and goes out as it is. The reply reaches only the callback, so
    // TempPlayer keeps its old values.
    WebService::Instance()->SendRequest(SERVER_URL() + Constants::POOL_API_UPDATE_USER_URL, updateDetails,
                                        std::move(callback), "PUT");
}

void SignInManager::UpdateUserAvatar(const QByteArray& png, RequestCallback callback) {
    WebService::Instance()->SendFormRequest(SERVER_URL() + CONVERT_IMAGE_TO_URL, png, std::move(callback));
}

void SignInManager::ForgotPassword(const QString& email) {
    post(FORGOT_PASSWORD_URL, toJson(ForgotPass{email}),
         bind([this](bool ok, const QString& text) { onForgotPassword.raise(ok, text); }));
}

void SignInManager::LogoutGame() {
    // A sign-in clears `signInType`, so the server's record has to tell whether Google was used.
    const PlayerProfileData player = std::exchange(TempPlayer(), {});
    // The record is already emptied here, so the tests use the copy. They cover a provider flow
    // that has not signed in yet, a server record whose loginType is 2, and a record that still
    // holds a Google user id.
    const bool usedGoogle = player.signInType == SignIn::GOOGLE || SignIn{player.loginType} == SignIn::GOOGLE ||
                            !player.google_idToken.isEmpty();
    WebService::usetoken = false;
    WebService::sessionToken.clear();
    // The stored token has to go along with the one in memory, or the next start-up check would
    // send it and could sign the player in again.
    platform::secrets().remove(Constants::SESSION_TOKEN);
    FacebookSignInHandler::SignOut();
    leaderBoardSignInHandler->Logout();
    if (usedGoogle) GoogleSignInHandler::SignOut();
}

} // namespace korvi
