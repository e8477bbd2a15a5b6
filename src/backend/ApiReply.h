#pragma once

#include "engine/core/Json.h"

namespace korvi {

/// The envelope that every reply of the game's API begins with, and the whole body of a failed request.
/// A 2xx reply may still report a failure through `status` and `statusCode`.
struct ResponseBody {
    int statusCode = 0;
    QString message;
    bool status = false;
    /// The error type, such as "-2" for a banned account.
    QString type;

    KORVI_FIELDS(statusCode, message, status, type)
};

/// A reply with its payload: `using GetPlayerInfo = ApiReply<User>;`. `data` is empty when it is missing or unfit.
template <class Payload>
struct ApiReply : ResponseBody {
    std::optional<Payload> data;

    KORVI_FIELDS(statusCode, message, status, type, data)
};

/// The payload of a request's result; empty when the request failed or its reply holds none.
template <class Payload>
std::optional<Payload> replyData(bool ok, const QString& text) {
    const auto reply = ok ? parseRecord<ApiReply<Payload>>(text) : std::nullopt;
    return reply ? reply->data : std::nullopt;
}

} // namespace korvi
