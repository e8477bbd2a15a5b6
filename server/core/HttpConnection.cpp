#include "core/HttpConnection.h"

#include <QTcpSocket>

#include <algorithm>
#include <optional>

namespace korvi::server {
namespace {

/// What a connection may hold between requests: one head and one body of JSON. A request that may be larger
/// widens it for the time it takes.
constexpr qint64 usualBufferBytes = HttpLimits::maxHeadBytes + HttpLimits::maxJsonBytes;
constexpr QByteArrayView endOfHead = "\r\n\r\n";

/// Every line ends in CR LF, and neither comes alone: whatever stands between a client and this server must not be
/// able to read the request otherwise. A CR at the very end may still be waiting for its LF.
void requireLineEnds(QByteArrayView head) {
    for (qsizetype index = 0; index < head.size(); ++index) {
        const bool bareReturn = head[index] == '\r' && index + 1 < head.size() && head[index + 1] != '\n';
        const bool bareFeed = head[index] == '\n' && (index == 0 || head[index - 1] != '\r');
        if (bareReturn || bareFeed) throw Failure(400, "Lines of the head must end in CR LF");
    }
}

Request parseHead(const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> words = lines.first().trimmed().split(' ');
    if (words.size() != 3 || !words[1].startsWith('/') || !words[2].startsWith("HTTP/1."))
        throw Failure(400, "Not an HTTP/1 request");
    Request request{.method = words[0], .path = QString::fromUtf8(words[1]).section('?', 0, 0)};
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).toLower();
        if (colon <= 0 || name.contains(' ') || name.contains('\t')) throw Failure(400, "Malformed header");
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length" && request.headers.value(name, value) != value)
            throw Failure(400, "Two different Content-Lengths");
        request.headers[name] = value;
    }
    if (words[2] == "HTTP/1.0") request.headers["connection"] = "close";
    return request;
}

qint64 bodyLength(const Request& request, qint64 limit) {
    if (request.headers.contains("transfer-encoding")) throw Failure(411, "A body needs its Content-Length");
    const QByteArray text = request.headers.value("content-length", "0");
    const bool isNumber =
        !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    bool fits = false;
    const qint64 length = text.toLongLong(&fits);
    if (!isNumber) throw Failure(400, "Malformed Content-Length");
    if (!fits || length > limit) throw Failure(413, "The body is too large");
    return length;
}

void send(QTcpSocket& socket, const Reply& reply, bool isLast) {
    socket.write("HTTP/1.1 " + QByteArray::number(reply.status) + (reply.status < 400 ? " OK" : " Error") +
                 "\r\nContent-Type: " + reply.contentType +
                 "\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                 (isLast ? "\r\nConnection: close" : "") + "\r\nX-Content-Type-Options: nosniff\r\n\r\n" + reply.body);
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket& socket, const Handlers& handlers)
    : QObject(&socket), socket_(socket), handlers_(handlers) {
    socket.setReadBufferSize(usualBufferBytes);
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &HttpConnection::timeOut);
    connect(&socket, &QTcpSocket::readyRead, this, &HttpConnection::readRequests);
    connect(&socket, &QTcpSocket::bytesWritten, this, [this] {
        written_.start();
        readRequests(); // which may have waited for the replies to go
    });
    progressed_.start();
    watchTime();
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
    return socket_.state() == QAbstractSocket::ConnectedState &&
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
        handOn();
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
    send(socket_, handlers_.answer(request), isLast);
    if (isLast) socket_.disconnectFromHost();
    return !isLast;
}

void HttpConnection::handOn() {
    stop();
    deleteLater();
    handlers_.upgrade(socket_);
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
    if (isLate(progressed_)) return refuse(Failure(408, "The request took too long"));
    watchTime(); // a timer may fire a little early
}

/// Closing on a client that is still sending would reset the connection and cost it the reply, so what more
/// comes is thrown away for a moment.
void HttpConnection::refuse(const Failure& failure) {
    constexpr std::chrono::milliseconds lingerTime{1000};
    stop();
    send(socket_, Reply::failed(failure), /*isLast=*/true);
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
