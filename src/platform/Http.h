#pragma once

#include "engine/core/Routine.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace korvi::platform {

/// Which bounds a request has: an exchange with the game's API, whose replies are small, or the fetch of a file, which
/// may be large.
enum class Transfer { api, download };

struct HttpRequest {
    QString url;
    QByteArray method = "GET";
    QList<std::pair<QByteArray, QByteArray>> headers = {};
    QByteArray body = {};
    Transfer transfer = Transfer::api;
    /// The player waits on it, so an open `RequestWait` holds it; not so what goes on after its sender, such as a
    /// report sent again or an analytics event.
    bool awaited = true;
};

/// One request under way; destroying it aborts the request. Only http and https addresses are fetched. A request
/// fails as a lost connection does, and nothing is retried, when it moves no byte either way for its time-out (real
/// seconds, "server.requestTimeout" or "server.downloadTimeout"), and also, however its reply trickles in:
/// - an API request, when it has not ended within "server.requestTotalTime";
/// - a download, when in any of those time-outs it moves fewer bytes than "server.downloadLeastRate" a second, so that
///   a large file on a slow link still arrives;
/// - an API request that is awaited and that a `RequestWait` holds, by that wait's bound or when the wait is given up.
/// In a routine:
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

/// What a player waits on as one, behind one loading overlay: the API requests begun while the wait is open and within
/// its bound, which is "server.requestTotalTime" from the opening, however many of them follow each other. One begun
/// later, or one that is not awaited, has a bound of its own. Downloads are not held: what the player waits on is
/// small, and a package that loads meanwhile is to arrive on a slow link too. Main thread only.
class RequestWait {
public:
    RequestWait() = default;
    RequestWait(const RequestWait&) = delete;
    RequestWait& operator=(const RequestWait&) = delete;
    ~RequestWait() { close(); }

    /// Starts the bound, unless the wait is open.
    void open();
    /// The requests in it go on, each within its own bounds again: the player no longer waits on them.
    void close();
    /// Ends each request in it at once, as a lost connection, and starts the bound afresh for whatever the failure
    /// leads to, such as a retry. True when there was one.
    bool giveUp();

    struct Group;

private:
    std::shared_ptr<Group> group_;
};

bool isWebAddress(const QString& url);
/// The time-out, in real milliseconds. The sockets of the game's services wait on their opening as long as a request.
int timeoutOf(Transfer transfer);
/// "server.requestTotalTime", in real milliseconds.
int totalTimeOfRequests();

} // namespace korvi::platform
