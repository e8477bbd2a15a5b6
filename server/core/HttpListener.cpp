#include "core/HttpListener.h"

#include <QTcpSocket>
#include <QWebSocket>

namespace korvi::server {
namespace {

constexpr qint64 maxHeadBytes = 16 << 10;
constexpr qint64 maxJsonBytes = 64 << 10;
constexpr qint64 maxUploadBytes = 8 << 20;
constexpr quint64 maxWebSocketMessageBytes = 1 << 20;
constexpr QByteArrayView endOfHead = "\r\n\r\n";

Request parseHead(const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> words = lines.first().trimmed().split(' ');
    if (words.size() != 3 || !words[1].startsWith('/') || !words[2].startsWith("HTTP/1."))
        throw Failure(400, "Not an HTTP/1 request");
    Request request{.method = words[0], .path = QString::fromUtf8(words[1]).section('?', 0, 0)};
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) throw Failure(400, "Malformed header");
        request.headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }
    if (words[2] == "HTTP/1.0") request.headers["connection"] = "close";
    return request;
}

qint64 bodyLength(const Request& request) {
    if (request.headers.contains("transfer-encoding")) throw Failure(411, "A body needs its Content-Length");
    bool isNumber = false;
    const qint64 length = request.headers.value("content-length", "0").toLongLong(&isNumber);
    if (!isNumber || length < 0) throw Failure(400, "Malformed Content-Length");
    const bool isUpload = request.headers.value("content-type").startsWith("multipart/form-data");
    if (length > (isUpload ? maxUploadBytes : maxJsonBytes)) throw Failure(413, "The body is too large");
    return length;
}

void send(QTcpSocket& socket, const Reply& reply, bool isLast) {
    socket.write("HTTP/1.1 " + QByteArray::number(reply.status) + (reply.status < 400 ? " OK" : " Error") +
                 "\r\nContent-Type: " + reply.contentType +
                 "\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                 (isLast ? "\r\nConnection: close" : "") + "\r\nX-Content-Type-Options: nosniff\r\n\r\n" + reply.body);
}

/// Closing on a client that is still sending would reset the connection and cost it the reply, so what more
/// comes is thrown away for a moment.
void refuse(QTcpSocket& socket, const Failure& failure) {
    constexpr int lingerTime = 1000; // milliseconds
    send(socket, Reply::failed(failure), /*isLast=*/true);
    QObject::disconnect(&socket, &QTcpSocket::readyRead, nullptr, nullptr);
    const auto discard = [&socket] { socket.skip(socket.bytesAvailable()); };
    QObject::connect(&socket, &QTcpSocket::readyRead, discard);
    discard();
    QTimer::singleShot(lingerTime, &socket, &QTcpSocket::disconnectFromHost);
}

} // namespace

HttpListener::HttpListener() : webSockets_("korvi-server", QWebSocketServer::NonSecureMode) {
    connect(&tcp_, &QTcpServer::newConnection, this, [this] {
        while (tcp_.hasPendingConnections()) accept(*tcp_.nextPendingConnection());
    });
    connect(&webSockets_, &QWebSocketServer::newConnection, this, [this] {
        while (webSockets_.hasPendingConnections()) acceptWebSocket(*webSockets_.nextPendingConnection());
    });
}

HttpListener::~HttpListener() {
    onDeserted = nullptr;
    for (QWebSocket* socket : findChildren<QWebSocket*>()) {
        QObject::disconnect(socket, &QWebSocket::disconnected, nullptr, nullptr); // no feature hears of the end
        delete socket;
    }
}

quint16 HttpListener::listen(const QHostAddress& address, quint16 port) {
    if (tcp_.listen(address, port)) return tcp_.serverPort();
    const QString problem =
        tcp_.serverError() == QAbstractSocket::AddressInUseError ? "the port is already in use" : tcp_.errorString();
    throw std::runtime_error(
        QString("cannot listen on %1:%2: %3").arg(address.toString()).arg(port).arg(problem).toStdString());
}

void HttpListener::accept(QTcpSocket& socket) {
    ++connections_;
    socket.setReadBufferSize(maxHeadBytes + maxUploadBytes);
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(&socket, &QTcpSocket::readyRead, this, [this, &socket] { readRequests(socket); });
    connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
    // On a child, since a WebSocket that takes the socket over may cut the socket's own connections.
    connect(new QObject(&socket), &QObject::destroyed, this, [this] {
        if (--connections_ == 0 && onDeserted) onDeserted();
    });
}

void HttpListener::acceptWebSocket(QWebSocket& socket) {
    socket.setParent(this);
    socket.setMaxAllowedIncomingFrameSize(maxWebSocketMessageBytes);
    socket.setMaxAllowedIncomingMessageSize(maxWebSocketMessageBytes);
    connect(&socket, &QWebSocket::disconnected, &socket, &QObject::deleteLater);
    onWebSocket(socket);
}

void HttpListener::readRequests(QTcpSocket& socket) {
    try {
        while (serveNext(socket)) {
        }
    } catch (const Failure& failure) {
        refuse(socket, failure);
    }
}

bool HttpListener::serveNext(QTcpSocket& socket) {
    const QByteArray start = socket.peek(maxHeadBytes);
    const qsizetype headLength = start.indexOf(endOfHead);
    if (headLength < 0 && start.size() == maxHeadBytes) throw Failure(431, "The headers are too large");
    if (headLength < 0) return false;

    Request request = parseHead(start.left(headLength));
    if (request.headers.value("upgrade").toLower() == "websocket") {
        disconnect(&socket, &QTcpSocket::readyRead, this, nullptr);
        disconnect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
        webSockets_.handleConnection(&socket);
        return false;
    }
    const qint64 length = bodyLength(request);
    if (socket.bytesAvailable() < headLength + endOfHead.size() + length) return false;
    socket.skip(headLength + endOfHead.size());
    request.body = socket.read(length);

    const bool isLast = request.headers.value("connection").toLower() == "close";
    send(socket, onRequest(request), isLast);
    if (isLast) socket.disconnectFromHost();
    return !isLast;
}

} // namespace korvi::server
