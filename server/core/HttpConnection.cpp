#include "core/HttpConnection.h"

#include "core/HttpHead.h"

#include <QFile>
#include <QTcpSocket>

#include <algorithm>
#include <optional>

#include <sys/ioctl.h>

namespace korvi::server {
namespace {

/// What a connection may hold between requests: one head and one body of JSON. A request that may be larger
/// widens it for the time it takes.
constexpr qint64 usualBufferBytes = HttpLimits::maxHeadBytes + HttpLimits::maxJsonBytes;
constexpr QByteArrayView endOfHead = "\r\n\r\n";

/// `keptFor`: how long the connection may then wait for its next request, which a client that holds it needs to know.
QByteArray headOf(const Reply& reply, qint64 length, bool isLast, std::chrono::milliseconds keptFor) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(keptFor).count();
    return "HTTP/1.1 " + QByteArray::number(reply.status) + (reply.status < 400 ? " OK" : " Error") +
           "\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: " + QByteArray::number(length) +
           (isLast ? "\r\nConnection: close" : "\r\nKeep-Alive: timeout=" + QByteArray::number(seconds)) +
           "\r\nX-Content-Type-Options: nosniff\r\n\r\n";
}

/// Bytes have come that the socket has not yet read: a request that its client has sent, though none of it is read.
bool hasUnread(const QTcpSocket& socket) {
    int waiting = 0;
    return ioctl(static_cast<int>(socket.socketDescriptor()), FIONREAD, &waiting) == 0 && waiting > 0;
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket& socket, const Handlers& handlers)
    : QObject(&socket), socket_(socket), handlers_(handlers) {
    socket.setReadBufferSize(usualBufferBytes);
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &HttpConnection::timeOut);
    connect(&socket, &QTcpSocket::readyRead, this, [this] {
        quiet_.start();
        readRequests();
    });
    connect(&socket, &QTcpSocket::bytesWritten, this, [this] {
        written_.start();
        quiet_.start();
        sendMore();
        readRequests(); // which may have waited for the replies to go
    });
    progressed_.start();
    quiet_.start();
    watchTime();
}

HttpConnection::~HttpConnection() = default;

std::optional<std::chrono::milliseconds> HttpConnection::quietTime() const {
    constexpr int graceShare = 6; // of the time-out
    const std::chrono::milliseconds quiet(quiet_.elapsed());
    if (isStopped_ || socket_.state() != QAbstractSocket::ConnectedState) return std::nullopt;
    // What has come unread makes it neither; the kernel is asked last, since this is asked of every connection.
    if (isIdle() || (quiet >= handlers_.requestTimeout / graceShare && !hasUnread(socket_))) return quiet;
    return std::nullopt;
}

bool HttpConnection::isIdle() const {
    return !isStopped_ && !file_ && socket_.state() == QAbstractSocket::ConnectedState &&
           socket_.bytesAvailable() == 0 && socket_.bytesToWrite() == 0 && !hasUnread(socket_);
}

void HttpConnection::readRequests() {
    try {
        while (serveNext()) {
        }
        watchTime();
    } catch (const Failure& failure) {
        refuse(failure);
    }
}

bool HttpConnection::isReading() const {
    return socket_.state() == QAbstractSocket::ConnectedState && !file_ &&
           socket_.bytesToWrite() <= HttpLimits::maxQueuedReplyBytes;
}

bool HttpConnection::serveNext() {
    if (!isReading()) return false;
    const QByteArray start = socket_.peek(HttpLimits::maxHeadBytes);
    const qsizetype headLength = start.indexOf(endOfHead);
    requireLineEnds(QByteArrayView(start).first(headLength < 0 ? start.size() : headLength));
    if (headLength < 0 && start.size() == HttpLimits::maxHeadBytes) throw Failure(431, "The headers are too large");
    if (headLength < 0) return false;

    Request request = parseHead(start.left(headLength));
    if (request.headers.value("upgrade").toLower() == "websocket") {
        handOn(headLength + endOfHead.size());
        return false;
    }
    const qint64 limit = handlers_.bodyLimit ? handlers_.bodyLimit(request) : HttpLimits::maxJsonBytes;
    const qint64 whole = headLength + endOfHead.size() + bodyLength(request, limit);
    if (whole > socket_.readBufferSize()) socket_.setReadBufferSize(whole);
    if (socket_.bytesAvailable() < whole) return false;
    socket_.skip(headLength + endOfHead.size());
    request.body = socket_.read(whole - headLength - endOfHead.size());
    socket_.setReadBufferSize(usualBufferBytes);
    progressed_.invalidate();

    const bool isLast = request.headers.value("connection").toLower() == "close";
    send(handlers_.answer(request), isLast);
    return !isLast;
}

void HttpConnection::send(const Reply& reply, bool isLast) {
    hasAnswered_ = true;
    if (reply.filePath.isEmpty()) {
        socket_.write(headOf(reply, reply.body.size(), isLast, handlers_.requestTimeout) + reply.body);
        if (isLast) socket_.disconnectFromHost();
        return;
    }
    file_ = std::make_unique<QFile>(reply.filePath);
    if (!file_->open(QIODevice::ReadOnly)) {
        file_.reset();
        return send(Reply::failed({404, "No such file"}), isLast);
    }
    fileLeft_ = file_->size();
    closesAfterFile_ = isLast;
    socket_.write(headOf(reply, fileLeft_, isLast, handlers_.requestTimeout));
    sendMore();
}

void HttpConnection::sendMore() {
    while (file_ && socket_.bytesToWrite() < HttpLimits::fileShareBytes) {
        const QByteArray share = fileLeft_ > 0 ? file_->read(std::min(fileLeft_, HttpLimits::fileShareBytes)) : "";
        fileLeft_ -= share.size();
        socket_.write(share);
        if (fileLeft_ > 0 && !share.isEmpty()) continue;
        file_.reset();
        if (fileLeft_ > 0) return socket_.abort(); // the file could not be read: the reply cannot be whole
        if (closesAfterFile_) socket_.disconnectFromHost();
    }
}

void HttpConnection::handOn(qint64 headBytes) {
    stop();
    deleteLater();
    handlers_.upgrade(socket_, headBytes);
}

void HttpConnection::watchTime() {
    if (isStopped_) return;
    if (socket_.bytesToWrite() == 0)
        written_.invalidate();
    else if (!written_.isValid())
        written_.start();
    if (isReading())
        noteProgress();
    else
        progressed_.invalidate(); // what waits to be read is not the client's delay; its clock starts afresh
    std::optional<qint64> left;
    for (const QElapsedTimer* clock : {&written_, &progressed_})
        if (clock->isValid())
            left = std::min(left.value_or(handlers_.requestTimeout.count()),
                            handlers_.requestTimeout.count() - clock->elapsed());
    if (hasAnswered_ && isIdle()) left = handlers_.requestTimeout.count() - quiet_.elapsed();
    if (!left) return deadline_.stop();
    deadline_.start(static_cast<int>(std::max<qint64>(0, *left)));
}

/// A request is under way from its first byte, and makes progress with each share of bytes that it brings.
void HttpConnection::noteProgress() {
    const qint64 come = socket_.bytesAvailable();
    const qint64 share = handlers_.requestTimeout.count() * HttpLimits::slowestRate / 1000;
    if (progressed_.isValid() ? come - bytesAtProgress_ < share : come == 0) return;
    progressed_.start();
    bytesAtProgress_ = come;
}

void HttpConnection::timeOut() {
    const auto isLate = [this](const QElapsedTimer& clock) {
        return clock.isValid() && clock.elapsed() >= handlers_.requestTimeout.count();
    };
    if (isLate(written_)) return socket_.abort(); // its client takes nothing, so a 408 would only wait behind
    // Before a request's first byte a 408 could cross a request that the client has just sent, and be taken for its
    // reply: a client may open a connection and send on it only much later, and between requests it may send at any
    // moment. A client sees a connection closed before its request was read as one to try again on a new connection.
    if (isIdle() && (hasAnswered_ ? isLate(quiet_) : isLate(progressed_))) {
        stop();
        return socket_.disconnectFromHost();
    }
    if (isLate(progressed_)) return refuse(Failure(408, "The request took too long"));
    watchTime(); // a timer may fire a little early
}

/// Closing on a client that is still sending would reset the connection and cost it the reply, so what more
/// comes is thrown away for a moment.
void HttpConnection::refuse(const Failure& failure) {
    constexpr std::chrono::milliseconds lingerTime{1000};
    stop();
    const Reply reply = Reply::failed(failure);
    socket_.write(headOf(reply, reply.body.size(), /*isLast=*/true, {}) + reply.body);
    const auto discard = [this] { socket_.skip(socket_.bytesAvailable()); };
    connect(&socket_, &QTcpSocket::readyRead, this, discard);
    discard();
    QTimer::singleShot(lingerTime, &socket_, &QTcpSocket::disconnectFromHost);
    // Closing waits for the replies to go, which a client that takes none would put off for ever.
    QTimer::singleShot(lingerTime + handlers_.requestTimeout, &socket_, &QTcpSocket::abort);
}

void HttpConnection::stop() {
    isStopped_ = true;
    deadline_.stop();
    disconnect(&socket_, nullptr, this, nullptr);
}

} // namespace korvi::server
