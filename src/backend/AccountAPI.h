#pragma once

#include "backend/SignInRecords.h"
#include "engine/core/Callback.h"

// The three requests that make a session from nothing.
namespace korvi {

struct RegistrationAPI {
    /// The reply is empty when the device is offline, the request fails or the answer cannot be read.
    using ReplyCallback = Callback<std::optional<SignInCallBack>>;

    static void Registration(const SignUpAPI& request, const ReplyCallback& callback);

protected:
    static void APICall(const QByteArray& body, const QString& endpoint, const ReplyCallback& callback);
};

struct SocialLoginAPI : RegistrationAPI {
    static void SocialLogin(const SignInAPISocial& request, const ReplyCallback& callback);
};

struct LoginWithEmailAPI : SocialLoginAPI {
    static void LoginWithEmail(const SignIpAPI& request, const ReplyCallback& callback);
};

} // namespace korvi
