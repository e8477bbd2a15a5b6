#pragma once

#include "engine/core/Callback.h"

#include <QMap>
#include <QString>

#include <optional>

namespace korvi {

enum class APIType { POST_JSON, POST, GET, PUT, DELETE };

/// One request for `WWWJSON`. Exactly one of the two callbacks is called.
struct APIData {
    APIType type = APIType::POST_JSON;
    /// Appended to the API base.
    QString endpoint;
    /// The form of a POST.
    QMap<QString, QString> fields;
    /// With the reply's text.
    Callback<QString> continueWith;
    Callback<> errorWith;
    /// Never sent with POST_JSON.
    std::optional<QString> token;
    /// Of POST_JSON and PUT.
    QByteArray body;
};

/// Sends the requests that need no session. They outlive the scene; offline they fail at once.
struct WWWJSON {
    static void Send(APIData data);
};

} // namespace korvi
