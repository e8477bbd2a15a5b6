#pragma once

#include "engine/core/Routine.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace korvi::platform {

/// Which time-out a request has: an exchange with the game's API ("server.requestTimeout") or the fetch of a file
/// ("server.downloadTimeout").
enum class Transfer { api, download };

struct HttpRequest {
    QString url;
    QByteArray method = "GET";
    QList<std::pair<QByteArray, QByteArray>> headers = {};
    QByteArray body = {};
    Transfer transfer = Transfer::api;
};

/// One request under way; destroying it aborts the request. Only http and https addresses are fetched. A request
/// that moves no byte either way for its time-out, real seconds, fails as a lost connection does; nothing is
/// retried. In a routine:
///
///     const platform::HttpCall call({.url = url});
///     co_await call.finished();
///     if (call.ok()) use(call.body());
class HttpCall {
public:
    explicit HttpCall(const HttpRequest& request);
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;
    ~HttpCall();

    Wait finished() const;
    bool done() const;
    /// From 0 to 1.
    float progress() const;

    bool ok() const { return done() && !isTransportError() && !isHttpError(); }
    /// No whole reply arrived.
    bool isTransportError() const { return done() && status() == 0; }
    bool isHttpError() const { return status() >= 400; }
    int status() const;
    const QString& error() const;
    const QByteArray& body() const;
    QString text() const { return QString::fromUtf8(body()); }

private:
    struct State;
    std::unique_ptr<State> state_;
};

bool isWebAddress(const QString& url);
/// The setting, in real milliseconds. The sockets of the game's services wait on their opening as long as a request.
int timeoutOf(Transfer transfer);

} // namespace korvi::platform
