#pragma once

#include "engine/scene/Component.h"

namespace korvi {

namespace platform {
struct HttpRequest;
}

/// Whether the request succeeded, and the reply's text or else an error text, which may be empty.
using RequestCallback = Callback<bool, QString>;
/// The same and the HTTP status, which is 0 when no reply came: no connection, or none within the time-out.
using StatusCallback = Callback<bool, QString, int>;

/// The HTTP client of the game's API. It lasts the whole run, on the "Network" object, so a request goes out even
/// when its sender does not live to hear the answer. A request that stalls for "server.requestTimeout" fails as a
/// lost connection does; only `SendRepeatableRequest` tries again.
class WebService : public SingleComponent<WebService> {
public:
    /// Written only at sign-in and logout. The token is sent only while `usetoken` is set.
    static inline QString sessionToken;
    static inline bool usetoken = false;
    /// The server rejected the session (HTTP 401), with the error type.
    static inline Event<QString> onRequestInvalid;

    /// Reports exactly once, in a later frame. `type` is the HTTP method; a `token` replaces the stored one.
    RoutineHandle SendRequest(const QString& url, const QString& jsonMessage, RequestCallback callback,
                              const QString& type, bool useSession = true, const QString& token = {});
    /// For a sender that must tell a refusal from a server that could not be reached.
    RoutineHandle SendRequestWithStatus(const QString& url, const QString& jsonMessage, StatusCallback callback,
                                        const QString& type);
    /// For a request that moves nothing when it arrives twice: one that gets no answer (no connection, a time-out)
    /// or a server error is sent again after a short pause, "server.repeatAttempts" times in all.
    RoutineHandle SendRepeatableRequest(const QString& url, const QString& jsonMessage, RequestCallback callback,
                                        const QString& type);
    /// Posts one PNG picture as a multipart form.
    RoutineHandle SendFormRequest(const QString& url, const QByteArray& data, RequestCallback callback);
    /// The request's callback is then never called.
    static void StopRequest(const RoutineHandle& request) { request.stop(); }

private:
    void onCreate() override { replaceInstance(); }
    static platform::HttpRequest apiRequest(const QString& url, const QString& jsonMessage, const QString& type,
                                            bool useSession, const QString& token);
    static Routine exchange(platform::HttpRequest request, StatusCallback callback);
    static Routine exchangeUntilAnswered(platform::HttpRequest request, RequestCallback callback);
};

} // namespace korvi
