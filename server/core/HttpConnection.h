#pragma once

#include "core/Request.h"

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <functional>

class QTcpSocket;

namespace korvi::server {

/// What one request may cost the server.
namespace HttpLimits {
inline constexpr qint64 maxHeadBytes = 16 << 10;
inline constexpr qint64 maxJsonBytes = 64 << 10;
/// Only on a route that takes an upload.
inline constexpr qint64 maxUploadBytes = 8 << 20;
/// A request under way must bring this many more bytes in each time-out, or the rest of it. The poorest mobile link
/// that a phone still plays on sends ten times as fast; a client that trickles its bytes, or sends a burst and then
/// waits, does not.
inline constexpr qint64 slowestRate = 500; // bytes a second
/// A phone on a poor mobile link sends a whole request of the game within a few seconds.
inline constexpr std::chrono::seconds requestTimeout{30};
/// What a connection may hold of replies that its client has not yet taken before it reads the next request: more
/// would pile up for a client that sends requests and takes none of the replies. Beyond it, one reply.
inline constexpr qint64 maxQueuedReplyBytes = 64 << 10;
} // namespace HttpLimits

/// Reads HTTP/1.1 requests off one socket and answers them in turn. A request that is malformed, too large or too
/// slow gets its 4xx before its body is taken into memory, and the connection is closed. A connection that is waiting
/// for its next request after a reply is kept: it holds nothing, and a game keeps one such to the local server. One
/// whose replies have gone no further for the time-out is cut off. Belongs to the socket; is deleted when the socket
/// is handed on to become a WebSocket, which is never timed.
class HttpConnection : public QObject {
public:
    struct Handlers {
        std::function<Reply(Request&)> answer;
        /// The most that the body of this request may hold, from its head alone. May throw `Failure` to refuse it
        /// before its body comes.
        std::function<qint64(Request&)> bodyLimit;
        /// Takes over a socket whose request asks for a WebSocket. The request is still unread.
        std::function<void(QTcpSocket&)> upgrade;
        std::chrono::milliseconds requestTimeout = HttpLimits::requestTimeout;
    };

    HttpConnection(QTcpSocket& socket, const Handlers& handlers);

private:
    void readRequests();
    /// Not while the socket closes, nor while the client leaves too much of its replies untaken.
    bool isReading() const;
    /// False when no whole request is waiting, or none is to be read now.
    bool serveNext();
    void handOn();
    /// Sets the deadline of the replies that are on their way, or else of the request under way, if any.
    void watchTime();
    void noteProgress();
    void timeOut();
    void refuse(const Failure& failure);
    /// Ends all that this connection does with the socket: no more reading, and no more timing.
    void stop();

    QTcpSocket& socket_;
    const Handlers& handlers_;
    QTimer deadline_;
    /// Since the request under way began or last brought its share of bytes; for the first request, since the
    /// connection was made. Invalid between requests.
    QElapsedTimer progressed_;
    /// What had come of the request by then.
    qint64 bytesAtProgress_ = 0;
    /// Since the replies waiting to be written last went any further. Invalid while none wait.
    QElapsedTimer written_;
    bool isStopped_ = false;
};

} // namespace korvi::server
