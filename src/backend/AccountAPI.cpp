/*
 * Turns each sign-in or sign-up record into JSON and posts it through the shared `APICall`, which
 * hands the parsed reply to the callback.
 */
#include "backend/AccountAPI.h"

#include "backend/Constants.h"
#include "backend/WWWJSON.h"

namespace korvi {

void RegistrationAPI::Registration(const SignUpAPI& request, const ReplyCallback& callback) {
    APICall(recordText(request).toUtf8(), Constants::POOL_API_REGISTRATION, callback);
}

void SocialLoginAPI::SocialLogin(const SignInAPISocial& request, const ReplyCallback& callback) {
    // Empty optional texts go out as JSON null and not as "".
    Json body = toJson(request);
    if (request.name.isEmpty()) body["name"] = nullptr;
    if (request.imageUrl.isEmpty()) body["imageUrl"] = nullptr;
    APICall(jsonText(body).toUtf8(), Constants::POOL_API_SIGNIN_SOCIAL_URL, callback);
}

void LoginWithEmailAPI::LoginWithEmail(const SignIpAPI& request, const ReplyCallback& callback) {
    APICall(recordText(request).toUtf8(), Constants::POOL_API_SIGNIN_URL, callback);
}

// Both handlers hold their own copy of `callback`, so the caller's need not outlive this call. A
// failed request reports an empty reply.
void RegistrationAPI::APICall(const QByteArray& body, const QString& endpoint, const ReplyCallback& callback) {
    WWWJSON::Send({
        .type = APIType::POST_JSON,
        .endpoint = endpoint,
        .continueWith = unowned([callback](const QString& text) { callback(parseRecord<SignInCallBack>(text)); }),
        .errorWith = unowned([callback] { callback(std::nullopt); }),
        .body = body,
    });
}

} // namespace korvi
