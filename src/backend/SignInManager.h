#pragma once

#include "backend/SignInRecords.h"
#include "backend/WebService.h"
#include "engine/ui/Widgets.h"

namespace korvi {

class AppleSignInHandler;
class LeaderBoardSignInHandler;
struct AppleLoginData;
struct LeaderBoardLoginData;

namespace platform {
struct ProviderResult;
}

/// Owns the session with the game's API: checks the stored one at start-up, signs in, links accounts and logs out.
class SignInManager : public Component {
public:
    /// What the running provider flow is for; CHECK only reads the account, for linking.
    enum class SocialSignInType { LOGIN, CHECK, LINK };
    /// Whether the check went through, whether the player's e-mail is verified, and the reply.
    using LinkCheckCallback = Callback<bool, bool, SignInCallBack>;
    using LinkCallback = Callback<bool, SignInCallBack>;

    Handle<AppleSignInHandler> appleSignInHandler;
    Handle<LeaderBoardSignInHandler> leaderBoardSignInHandler;

    /// An interactive sign-in ended; a failure carries the server's error type, if there is one.
    Event<bool, QString> onSignInComplete;
    Event<> onStartVerifySession;
    /// After each connectivity check: whether the device is online. Also false when the session check found no
    /// server to answer it.
    Event<bool> onTryVerify;
    Event<bool> onVerifySession;
    Event<bool, QString> onForgotPassword;
    /// The provider account that was read for linking.
    Event<bool, PlayerProfileData> onGetSocialDetails;
    // After every successful sign-in, in this order; the second with the user id and the session token.
    Event<SignInCallBack> onTempPlayerFilled;
    Event<QString, QString> forSocketLogin;

    /// Filled by the provider flows, and rebuilt from the server's record at every sign-in.
    static PlayerProfileData& TempPlayer();
    virtual QString SERVER_URL() const;

    static void CheckInternetConnection(const Callback<bool>& callback);
    void TryVerify(bool online);
    void GoOnline();
    /// Only the server's rejection costs the stored session; a server that fails or cannot be reached leaves it for
    /// the next try, as a lost connection does.
    virtual void VerifySession();
    virtual void LoginWithEmail(const QString& email, const QString& pass);
    virtual void SignUpWithEmail(const QString& email, const QString& pass, const QString& name);
    virtual void SocialLogin(SignIn kind);
    void GuestLogin();
    void LeaderboardLogin();
    void GetCredentialsAndLogin();
    void OnSignInCallBack(const std::optional<SignInCallBack>& reply);
    /// Takes up the session of a reply. False, with nothing changed, when it reports a failure or holds no session.
    bool OnSignIn(const SignInCallBack& reply);

    virtual void GetLinkWithSocial(LinkType kind);
    virtual void CheckLinkWithSocial(LinkType kind, const QString& socialID, LinkCheckCallback callback,
                                     const QString& photoURL, const QString& name);
    virtual void LinkWithSocial(LinkType kind, const QString& socialID, LinkCallback callback, bool keepLinkedData,
                                const QString& photoURL, const QString& name);
    /// `updateDetails` is an `UpdateUserDetails` as JSON.
    virtual void UpdateUser(const QString& updateDetails, RequestCallback callback = {});
    /// The reply is an `ImageUploadResponse`.
    void UpdateUserAvatar(const QByteArray& png, RequestCallback callback);
    virtual void ForgotPassword(const QString& email);
    virtual void LogoutGame();

private:
    void onEnable() override;
    void onStart() override;
    void post(const char* path, const Json& body, RequestCallback callback);
    void OnVerifyReply(bool ok, const QString& text, int status);

    void OnInitialized(bool initialized);
    void OnLogin(const platform::ProviderResult& result);
    void OnAlreadyLoggedIn();
    void OnUserInfoFetched(const Json& result);
    void OnGoogleSignIn(bool ok, const platform::ProviderResult& result);
    void OnLeaderBoardSignIn(bool ok, const LeaderBoardLoginData& data);
    void OnAppleLogin(bool ok, const AppleLoginData& data);
    void reportProviderAccount();
    void reportProviderFailure();

    ui::Button appleLoginButton{"login.apple"};
    ui::Button facebookButton{"login.facebook"};
    SocialSignInType socialSignInType = SocialSignInType::LOGIN;
    QString DeviceID;
};

/// Talks to the game's API rather than to the development server.
class PoolSignInManager : public SignInManager {
public:
    QString SERVER_URL() const override;
};

} // namespace korvi
