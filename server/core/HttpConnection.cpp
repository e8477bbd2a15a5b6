#include "core/HttpConnection.h"

#include <QTcpSocket>

#include <algorithm>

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
    requestBegan_.start();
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

bool HttpConnection::serveNext() {
    const QByteArray start = socket_.peek(HttpLimits::maxHeadBytes);
    const qsizetype headLength = start.indexOf(endOfHead);
    requireLineEnds(QByteArrayView(start).first(headLength < 0 ? start.size() : headLength));
    if (headLength < 0 && start.size() == HttpLimits::maxHeadBytes) throw Failure(431, "The headers are too large");
    if (headLength < 0) return false;

    Request request = parseHead(start.left(headLength));
    if (request.headers.value("upgrade").toLower() == "websocket") {
        deadline_.stop();
        disconnect(&socket_, nullptr, this, nullptr);
        deleteLater();
        handlers_.upgrade(socket_);
        return false;
    }
    const qint64 limit = handlers_.bodyLimit ? handlers_.bodyLimit(request) : HttpLimits::maxJsonBytes;
    const qint64 whole = headLength + endOfHead.size() + bodyLength(request, limit);
    if (whole > socket_.readBufferSize()) socket_.setReadBufferSize(whole);
    if (socket_.bytesAvailable() < whole) return false;
    socket_.skip(headLength + endOfHead.size());
    request.body = socket_.read(whole - headLength - endOfHead.size());
    socket_.setReadBufferSize(usualBufferBytes);
    requestBegan_.invalidate();

    const bool isLast = request.headers.value("connection").toLower() == "close";
    send(socket_, handlers_.answer(request), isLast);
    if (isLast) socket_.disconnectFromHost();
    return !isLast;
}

void HttpConnection::watchTime() {
    if (!requestBegan_.isValid()) {
        if (socket_.bytesAvailable() == 0) return deadline_.stop();
        requestBegan_.start();
    }
    using namespace std::chrono;
    const auto allowed = handlers_.requestTimeout + seconds(1) * socket_.bytesAvailable() / HttpLimits::slowestRate;
    deadline_.start(
        std::max(milliseconds(0), duration_cast<milliseconds>(allowed) - milliseconds(requestBegan_.elapsed())));
}

void HttpConnection::timeOut() { refuse(Failure(408, "The request took too long")); }

/// Closing on a client that is still sending would reset the connection and cost it the reply, so what more
/// comes is thrown away for a moment.
void HttpConnection::refuse(const Failure& failure) {
    constexpr int lingerTime = 1000; // milliseconds
    deadline_.stop();
    send(socket_, Reply::failed(failure), /*isLast=*/true);
    disconnect(&socket_, &QTcpSocket::readyRead, this, nullptr);
    const auto discard = [this] { socket_.skip(socket_.bytesAvailable()); };
    connect(&socket_, &QTcpSocket::readyRead, this, discard);
    discard();
    QTimer::singleShot(lingerTime, &socket_, &QTcpSocket::disconnectFromHost);
}

} // namespace korvi::server
