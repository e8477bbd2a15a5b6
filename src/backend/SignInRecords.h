#pragma once

#include "backend/PlayerProfileData.h"
#include "backend/User.h"

// What the account requests send and receive.
namespace korvi {

/// The kind of device, as the server numbers it.
inline constexpr int DeviceType = 1;

struct Data {
    User user;
    QString sessionToken;

    KORVI_FIELDS(user, sessionToken)
};

/// The reply to every sign-in and link request.
using SignInCallBack = ApiReply<Data>;

/// A reply that reports failure when the request failed or its text cannot be read.
inline SignInCallBack signInReply(bool ok, const QString& text) {
    return ok ? parseRecord<SignInCallBack>(text).value_or(SignInCallBack()) : SignInCallBack();
}

/// Its payload is the address of the stored picture.
using ImageUploadResponse = ApiReply<QString>;

struct SignUpAPI {
    QString email;
    QString password;
    QString deviceToken;
    QString name;
    int deviceType = DeviceType;

    KORVI_FIELDS(email, password, deviceToken, name, deviceType)
};

struct SignIpAPI {
    QString email;
    QString password;
    QString deviceToken;
    int deviceType = DeviceType;

    KORVI_FIELDS(email, password, deviceToken, deviceType)
};

struct SignInAPISocial {
    QString name;
    QString socialId;
    QString imageUrl;
    QString deviceToken;
    SignIn loginType{};
    int deviceType = DeviceType;

    KORVI_FIELDS(name, socialId, imageUrl, deviceToken, loginType, deviceType)
};

struct SessionVerify {
    QString sessionToken;

    KORVI_FIELDS(sessionToken)
};

/// The `statusCode` in the reply to a link check.
namespace LinkStatus {
inline constexpr int linked = 200;
inline constexpr int emailNotVerified = 400;
inline constexpr int heldByAnother = 409;
} // namespace LinkStatus

struct CheckLinkWithSocial {
    QString name;
    QString socialId;
    QString imageUrl;
    LinkType accountLinkType{};

    KORVI_FIELDS(name, socialId, imageUrl, accountLinkType)
};

struct LinkWithSocial {
    QString name;
    QString socialId;
    QString imageUrl;
    bool keepLinkedData = false;
    LinkType accountLinkType{};
    QString deviceToken;
    int deviceType = DeviceType;

    KORVI_FIELDS(name, socialId, imageUrl, keepLinkedData, accountLinkType, deviceToken, deviceType)
};

struct ForgotPass {
    QString email;

    KORVI_FIELDS(email)
};

} // namespace korvi
