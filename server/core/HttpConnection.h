#pragma once

#include "core/Request.h"

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QFile;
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
/// A phone on a poor mobile link sends a whole request of the game within a few seconds. Also how long a kept-alive
/// connection may wait for its next request: a game's client that has more to ask opens another within a moment.
inline constexpr std::chrono::seconds requestTimeout{30};
/// What a connection may hold of replies that its client has not yet taken before it reads the next request: more
/// would pile up for a client that sends requests and takes none of the replies. Beyond it, one reply.
inline constexpr qint64 maxQueuedReplyBytes = 64 << 10;
/// How much of a file that is being sent a connection holds at once, whatever the file's size: a client that asks for
/// a large file and reads none of it costs no more than this.
inline constexpr qint64 fileShareBytes = 64 << 10;
} // namespace HttpLimits

/// Reads HTTP/1.1 requests off one socket and answers them in turn. A request that is malformed, too large or too
/// slow gets its 4xx before its body is taken into memory, and the connection is closed. A connection that is waiting
/// for its next request after a reply is closed, without a reply, once it has waited for the time-out; one whose
/// replies have gone no further for the time-out is cut off. A file is sent a share at a time, as the client takes it.
/// Belongs to the socket; is deleted when the socket is handed on to become a WebSocket, which is never timed.
class HttpConnection : public QObject {
public:
    struct Handlers {
        std::function<Reply(Request&)> answer;
        /// The most that the body of this request may hold, from its head alone. May throw `Failure` to refuse it
        /// before its body comes.
        std::function<qint64(Request&)> bodyLimit;
        /// Takes over a socket whose request, of that many bytes of head, asks for a WebSocket. The request is still
        /// unread.
        std::function<void(QTcpSocket&, qint64 headBytes)> upgrade;
        std::chrono::milliseconds requestTimeout = HttpLimits::requestTimeout;
    };

    HttpConnection(QTcpSocket& socket, const Handlers& handlers);
    ~HttpConnection() override;

    /// How long no byte has come or gone, when the connection may make room for another: at once when it waits for a
    /// request with none of it come and nothing on its way out, since it holds nothing; after a sixth of the time-out
    /// when a request or a reply is under way, which a phone's link may pause for a moment but a client that takes or
    /// brings nothing does for longer. None after it has been stopped.
    std::optional<std::chrono::milliseconds> quietTime() const;

private:
    /// Waiting for a request with none of it come, not even unread, and nothing on its way out.
    bool isIdle() const;
    void readRequests();
    /// Not while the socket closes, nor while the client leaves too much of its replies untaken.
    bool isReading() const;
    /// False when no whole request is waiting, or none is to be read now.
    bool serveNext();
    void send(const Reply& reply, bool isLast);
    /// Tops what waits to be written up from the file that is being sent, to a share of it.
    void sendMore();
    void handOn(qint64 headBytes);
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
    /// Since a byte last came or went.
    QElapsedTimer quiet_;
    /// The file that is being sent, and how much of it is still to go.
    std::unique_ptr<QFile> file_;
    qint64 fileLeft_ = 0;
    bool closesAfterFile_ = false;
    bool hasAnswered_ = false;
    bool isStopped_ = false;
};

} // namespace korvi::server
