/*
 * Runs the session from the start-up check of the stored token to the sign-ins that replace it.
 * Replies to the session check, to e-mail sign-ins and to social sign-ins all meet in OnSignIn,
 * which takes up the token, stores it, rebuilds the shared TempPlayer record and then tells the
 * listeners. GetCredentialsAndLogin sends what TempPlayer holds, so GuestLogin or a provider flow
 * has to fill that record first.
 */
#include "backend/SignInManager.h"

#include "backend/AccountAPI.h"
#include "backend/Constants.h"
#include "backend/DeviceIDManager.h"
#include "backend/FacebookSignInHandler.h"
#include "backend/FirebaseHandler.h"
#include "backend/GameManager.h"
#include "backend/GoogleSignInHandler.h"
#include "backend/InternetReachability.h"
#include "backend/JsonHelper.h"
#include "engine/core/Settings.h"
#include "platform/DeviceIdentity.h"
#include "platform/SecretStore.h"
#include "screens/UIManager.h"

namespace korvi {
namespace {

using KorviPool::Pool::GameManager;

constexpr const char* VERIFY_SESSION_URL = "/v1/user/verifySession";
constexpr double startUpDelay = 1; // seconds that the device identity and the push token get to arrive
constexpr int unauthorized = 401;

/// The server turned the session down, as opposed to failing or not being reached.
bool isRejection(bool ok, const QString& text, int status) {
    using namespace Constants;
    // A 401 is enough without reading the body. Otherwise the request must have succeeded and its
    // reply must report failure with one of these types. A failed request with another status
    // therefore gives false, and the caller keeps the stored token.
    static const QStringList refusals{API_UNAUTHORIZED_TYPE_LOGIN, API_UNAUTHORIZED_TYPE_BLOCKED,
                                      API_UNAUTHORIZED_TYPE_USER_DELETED, API_UNAUTHORIZED_TYPE_INVALID_CREDENTIALS,
                                      API_UNAUTHORIZED_TYPE_EMAIL_EXISTS};
    if (status == unauthorized) return true;
    const auto reply = ok ? parseRecord<ResponseBody>(text) : std::nullopt;
    return reply && !reply->status && refusals.contains(reply->type);
}

} // namespace

PlayerProfileData& SignInManager::TempPlayer() {
    // One record serves every manager, derived ones included. It is handed out by reference, so
    // the provider flows write straight into it.
    static PlayerProfileData record;
    return record;
}

QString SignInManager::SERVER_URL() const { return setting<QString>("account.developmentServerUrl"); }

QString PoolSignInManager::SERVER_URL() const { return GameManager::MATCH_SERVER_URL(); }

void SignInManager::onStart() {
    FacebookSignInHandler::Initialize();
    GoogleSignInHandler::InitializeProcess();
    // Listening starts before the id is requested, so an immediate answer is not missed. An empty
    // id is dropped, which leaves GuestLogin to fall back on the device identity.
    listen(DeviceIDManager::deviceIDHandler, [this](const QString& id) {
        if (!id.isEmpty()) DeviceID = id;
    });
    DeviceIDManager::GetDeviceID();
    after(startUpDelay, [this] {
        CheckInternetConnection(bind(&SignInManager::TryVerify));
        appleLoginButton.hide();
    });
}

void SignInManager::post(const char* path, const Json& body, RequestCallback callback) {
    // SERVER_URL is virtual, so a derived manager redirects these requests by overriding that
    // method alone.
    WebService::Instance()->SendRequest(SERVER_URL() + path, JsonHelper::FormatJson(jsonText(body)),
                                        std::move(callback), "POST");
}

void SignInManager::CheckInternetConnection(const Callback<bool>& callback) {
    callback(InternetReachability::IsConnected());
}

void SignInManager::TryVerify(bool online) {
    // Without a stored token VerifySession answers at once, so listeners then get onVerifySession
    // with false before onTryVerify with true.
    if (online) VerifySession();
    onTryVerify.raise(online);
}

void SignInManager::GoOnline() {
    if (InternetReachability::IsConnected())
        GameManager::Instance()->uiManager->popup.Show(Constants::POPUP_INFO_TITLE, Constants::POPUP_ALREADY_CONNECTED,
                                                       PopUpType::Ok);
    CheckInternetConnection(bind(&SignInManager::TryVerify));
}

void SignInManager::VerifySession() {
    const QString token = platform::secrets().read(Constants::SESSION_TOKEN);
    // With no token there is nothing to ask the server: onStartVerifySession is not raised and no
    // request is sent.
    if (token.isEmpty()) return onVerifySession.raise(false);
    onStartVerifySession.raise();
    Log::info("Verify session url : " + SERVER_URL() + VERIFY_SESSION_URL);
    // The variant with a status is needed because OnVerifyReply tells a rejection from an outage
    // partly by the 401.
    WebService::Instance()->SendRequestWithStatus(SERVER_URL() + VERIFY_SESSION_URL,
                                                  JsonHelper::FormatJson(jsonText(toJson(SessionVerify{token}))),
                                                  bind(&SignInManager::OnVerifyReply), "POST");
}

void SignInManager::OnVerifyReply(bool ok, const QString& text, int status) {
    // There are three outcomes. A usable reply renews the session, a rejection deletes the stored
    // token, and anything else reports onTryVerify with false and keeps the token. A failed
    // request becomes a reply that reports failure, which OnSignIn refuses without changing
    // anything.
    if (OnSignIn(signInReply(ok, text))) return onVerifySession.raise(true);
    Log::error("VerifySessionCallBack was canceled.");
    if (!isRejection(ok, text, status)) return onTryVerify.raise(false); // the session waits for the next try
    platform::secrets().remove(Constants::SESSION_TOKEN);
    onVerifySession.raise(false);
}

bool SignInManager::OnSignIn(const SignInCallBack& reply) {
    // Every check stands before the first write, so a refused reply leaves the current session and
    // TempPlayer as they were.
    if (!reply.status || !reply.data || reply.data->sessionToken.isEmpty() || reply.data->user._id.isEmpty())
        return false;
    const auto& [user, sessionToken] = *reply.data;
    // The token is in place before any event is raised, so a listener that sends a request from
    // its handler already uses the new session.
    WebService::usetoken = true;
    WebService::sessionToken = sessionToken;
    platform::secrets().write(Constants::SESSION_TOKEN, sessionToken);
    Log::info("Signed in as " + user.userName);
    // The whole record is replaced, so what a provider flow had filled in does not outlast the
    // sign-in unless fromUser sets it again.
    TempPlayer() = PlayerProfileData::fromUser(user);
    onTempPlayerFilled.raise(reply);
    forSocketLogin.raise(user._id, sessionToken);
    return true;
}

void SignInManager::LoginWithEmail(const QString& email, const QString& pass) {
    // Ends an earlier CHECK. Otherwise a provider's failure or account arriving later would go to
    // onGetSocialDetails instead of the sign-in path.
    socialSignInType = SocialSignInType::LOGIN;
    LoginWithEmailAPI::LoginWithEmail({email, pass, FirebaseHandler::deviceToken},
                                      bind(&SignInManager::OnSignInCallBack));
}

void SignInManager::SignUpWithEmail(const QString& email, const QString& pass, const QString& name) {
    socialSignInType = SocialSignInType::LOGIN;
    RegistrationAPI::Registration({email, pass, FirebaseHandler::deviceToken, name},
                                  bind(&SignInManager::OnSignInCallBack));
}

void SignInManager::GuestLogin() {
    // The id announced by DeviceIDManager is preferred; the platform's identifier stands in when
    // none has arrived.
    TempPlayer().socialID = DeviceID.isEmpty() ? platform::deviceIdentity().uniqueIdentifier() : DeviceID;
    TempPlayer().signInType = SignIn::GUEST;
    GetCredentialsAndLogin();
}

void SignInManager::GetCredentialsAndLogin() {
    const PlayerProfileData& player = TempPlayer();
    SocialLoginAPI::SocialLogin(
        {player.playerName, player.socialID, player.imageUrl, FirebaseHandler::deviceToken, player.signInType},
        bind(&SignInManager::OnSignInCallBack));
}

void SignInManager::OnSignInCallBack(const std::optional<SignInCallBack>& reply) {
    // A missing reply and a refused one both end as false, but only the refused one has an error
    // type to pass on. On success onTempPlayerFilled and forSocketLogin have already been raised
    // when onSignInComplete follows.
    const bool ok = reply && OnSignIn(*reply);
    if (!ok) Log::error("OnSignInCallBack was canceled.");
    onSignInComplete.raise(ok, reply ? reply->type : QString());
}

} // namespace korvi
