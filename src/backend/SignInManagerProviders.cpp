/*
 * Routes the providers' answers, which arrive as events, through the shared TempPlayer record.
 * Facebook and Google end in reportProviderAccount or reportProviderFailure, where
 * socialSignInType decides between handing the account over for linking and signing in. Apple and
 * leaderboard accounts go straight to the sign-in. In each flow the record is filled first,
 * because GetCredentialsAndLogin reads the name, id, picture and kind from it.
 */
#include "backend/SignInManager.h"

#include "backend/AppleSignInHandler.h"
#include "backend/FacebookSignInHandler.h"
#include "backend/GoogleSignInHandler.h"
#include "backend/LeaderBoardSignInHandler.h"

// Starts the providers' sign-ins, and copies what they report into the sign-in record.
namespace korvi {
namespace {

constexpr const char* EMAIL_TEXT = "email";
constexpr const char* ID_TEXT = "id";
constexpr const char* NAME_TEXT = "name";

} // namespace

void SignInManager::onEnable() {
    listen(FacebookSignInHandler::onInitialized, &SignInManager::OnInitialized);
    listen(FacebookSignInHandler::onLogin, &SignInManager::OnLogin);
    listen(FacebookSignInHandler::onAlreadyLoggedIn, &SignInManager::OnAlreadyLoggedIn);
    listen(FacebookSignInHandler::onUserInfoFetched, &SignInManager::OnUserInfoFetched);
    listen(GoogleSignInHandler::onSignIn, &SignInManager::OnGoogleSignIn);
    // This handle and the next are dereferenced here, so both must be set before the component is
    // enabled.
    listen(appleSignInHandler->onAppleLogin, &SignInManager::OnAppleLogin);
    listen(leaderBoardSignInHandler->onLeaderBoardLogin, &SignInManager::OnLeaderBoardSignIn);
}

void SignInManager::SocialLogin(SignIn kind) {
    socialSignInType = SocialSignInType::LOGIN;
    switch (kind) {
    case SignIn::FACEBOOK: return FacebookSignInHandler::InitializeProcess();
    case SignIn::GOOGLE: return GoogleSignInHandler::OnSignIn();
    case SignIn::GUEST: return GuestLogin();
    case SignIn::APPLE: return appleSignInHandler->Login();
    case SignIn::LEADERBOARD: return LeaderboardLogin();
    // An e-mail sign-in needs an address and a password, which LoginWithEmail and SignUpWithEmail
    // take; here it starts nothing and raises no event.
    case SignIn::EMAIL: return;
    }
}

void SignInManager::LeaderboardLogin() { leaderBoardSignInHandler->Login(); }

void SignInManager::reportProviderAccount() {
    // The providers raise the same event for a sign-in and for a linking read, so the purpose set
    // when the flow began has to be looked up here. Only CHECK stops short of contacting the
    // server.
    if (socialSignInType == SocialSignInType::CHECK) return onGetSocialDetails.raise(true, TempPlayer());
    GetCredentialsAndLogin();
}

void SignInManager::reportProviderFailure() {
    // The failure goes to whichever event the running flow's listener waits for. The empty text in
    // onSignInComplete means that no server error type exists.
    if (socialSignInType == SocialSignInType::CHECK) return onGetSocialDetails.raise(false, {});
    onSignInComplete.raise(false, {});
}

// The button can be pressed only while Facebook's set-up is reported as successful.
void SignInManager::OnInitialized(bool initialized) { facebookButton.setEnabled(initialized); }

void SignInManager::OnLogin(const platform::ProviderResult& result) {
    if (!result.error.isEmpty()) Log::error("FACEBOOK LOGIN ERROR: " + result.error);
    // A cancelled login is not logged as an error, but it is still reported, so that whoever waits
    // for the flow hears that it ended.
    if (!result.error.isEmpty() || result.cancelled) return reportProviderFailure();
    // The name and e-mail are not taken from this result; they are requested here, and
    // OnUserInfoFetched carries the flow on.
    FacebookSignInHandler::GetUserInfo();
    Log::info("FACEBOOKID " + result.account.id);
    Log::info("DONE FACEBOOK");
}

// An existing Facebook login skips the login step and joins the same path at the account request.
void SignInManager::OnAlreadyLoggedIn() { FacebookSignInHandler::GetUserInfo(); }

void SignInManager::OnUserInfoFetched(const Json& result) {
    PlayerProfileData& player = TempPlayer();
    player.signInType = SignIn::FACEBOOK;
    // The id comes from the handler rather than the fetched fields, so the sign-in has one even
    // when the result lacks an id.
    player.fb_userID = player.socialID = FacebookSignInHandler::GetUserID();
    Log::info("FACEBOOKID POST " + player.socialID);
    // The current value is the fallback: a result without a name or an e-mail leaves that field as
    // it was.
    player.playerName = jsonField(result, NAME_TEXT, player.playerName);
    player.email = jsonField(result, EMAIL_TEXT, player.email);
    if (const auto id = jsonField<std::optional<QString>>(result, ID_TEXT)) {
        player.uniqueID = *id;
        // With no public picture address the earlier imageUrl stays, rather than being overwritten
        // by an empty one.
        if (const QString picture = FacebookSignInHandler::publicPictureUrl(*id); !picture.isEmpty())
            player.imageUrl = picture;
    }
    Log::info("FACEBOOK USER INFO: " + jsonText(result));
    Log::info("MODIFIED TEMP USER -> FACEBOOK SIGN IN SUCCESS: " + player.playerName);
    reportProviderAccount();
}

void SignInManager::OnGoogleSignIn(bool ok, const platform::ProviderResult& result) {
    if (!ok) return reportProviderFailure();
    PlayerProfileData& player = TempPlayer();
    player.signInType = SignIn::GOOGLE;
    // One id fills three fields: socialID is what the sign-in request sends, and a filled
    // google_idToken tells LogoutGame that Google was used.
    player.socialID = player.uniqueID = player.google_idToken = result.account.id;
    player.playerName = result.account.name;
    player.email = result.account.email;
    if (!result.account.pictureUrl.isEmpty()) player.imageUrl = result.account.pictureUrl;
    player.google_authCode = result.accessCode;
    reportProviderAccount();
}

void SignInManager::OnLeaderBoardSignIn(bool ok, const LeaderBoardLoginData& data) {
    if (!ok) {
        Log::error("========== Leaderboard signin failed ==========");
        return reportProviderFailure();
    }
    PlayerProfileData& player = TempPlayer();
    player.signInType = SignIn::LEADERBOARD;
    player.socialID = data.leaderBoardID;
    player.playerName = data.userName;
    GetCredentialsAndLogin(); // this account cannot be linked, so it always signs in
}

void SignInManager::OnAppleLogin(bool ok, const AppleLoginData& data) {
    if (!ok) return;
    PlayerProfileData& player = TempPlayer();
    player.signInType = SignIn::APPLE;
    player.socialID = data.appleID;
    player.playerName = data.userName;
    player.email = data.emailID;
    player.uniqueID = data.idToken;
    // LinkType has no Apple entry, so socialSignInType is not consulted and the account goes
    // directly to the sign-in.
    GetCredentialsAndLogin();
}

} // namespace korvi
