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
/// A request has its time-out and, on top, a second for each this many bytes of it that have come. The poorest
/// mobile link that a phone still plays on sends ten times as fast; a client that trickles its bytes does not.
inline constexpr qint64 slowestRate = 500; // bytes a second
/// A phone on a poor mobile link sends a whole request of the game within a few seconds.
inline constexpr std::chrono::seconds requestTimeout{30};
} // namespace HttpLimits

/// Reads HTTP/1.1 requests off one socket and answers them in turn. A request that is malformed, too large or too
/// slow gets its 4xx before its body is taken into memory, and the connection is closed. A connection that is waiting
/// for its next request after a reply is kept: it holds nothing, and a game keeps one such to the local server.
/// Belongs to the socket; is deleted when the socket is handed on to become a WebSocket.
class HttpConnection : public QObject {
public:
    struct Handlers {
        std::function<Reply(Request&)> answer;
        /// The most that the body of this request may hold, from its head alone.
        std::function<qint64(Request&)> bodyLimit;
        /// Takes over a socket whose request asks for a WebSocket. The request is still unread.
        std::function<void(QTcpSocket&)> upgrade;
        std::chrono::milliseconds requestTimeout = HttpLimits::requestTimeout;
    };

    HttpConnection(QTcpSocket& socket, const Handlers& handlers);

private:
    void readRequests();
    /// False when no whole request is waiting.
    bool serveNext();
    /// Starts the clock of the request that has begun to come, if any.
    void watchTime();
    void timeOut();
    void refuse(const Failure& failure);

    QTcpSocket& socket_;
    const Handlers& handlers_;
    QTimer deadline_;
    /// Since the first byte of the request under way; for the first request, since the connection was made.
    QElapsedTimer requestBegan_;
};

} // namespace korvi::server
