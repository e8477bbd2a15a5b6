#include "core/HttpListener.h"

#include <QTcpSocket>
#include <QWebSocket>

namespace korvi::server {
namespace {

constexpr quint64 maxWebSocketMessageBytes = 1 << 20;

} // namespace

HttpListener::HttpListener() : webSockets_("korvi-server", QWebSocketServer::NonSecureMode) {
    http.upgrade = [this](QTcpSocket& socket) {
        disconnect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
        socket.setReadBufferSize(static_cast<qint64>(maxWebSocketMessageBytes) + HttpLimits::maxHeadBytes);
        webSockets_.handleConnection(&socket);
    };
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
    const QHostAddress client = socket.peerAddress();
    if (connectionsOf_.value(client) >= maxConnectionsPerClient) {
        socket.abort();
        socket.deleteLater();
        return;
    }
    ++connections_;
    ++connectionsOf_[client];
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    new HttpConnection(socket, http);
    connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
    // On a child, since a WebSocket that takes the socket over may cut the socket's own connections.
    connect(new QObject(&socket), &QObject::destroyed, this, [this, client] {
        if (--connectionsOf_[client] == 0) connectionsOf_.remove(client);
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

} // namespace korvi::server
