#pragma once

#include "core/HttpConnection.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QWebSocketServer>

#include <functional>

namespace korvi::server {

/// HTTP/1.1 and WebSocket upgrades on one port, framed here, since Qt 6.4's own HTTP server cannot be made to
/// refuse a request before its body is taken into memory.
class HttpListener : public QObject {
public:
    /// A game holds at most six HTTP connections (Qt's limit to one server) and three WebSockets; this leaves room
    /// for several games on one machine. The client's next connection is closed at once.
    static constexpr int maxConnectionsPerClient = 64;

    HttpListener();
    ~HttpListener() override;

    /// Throws `std::runtime_error`. Gives the port, which is of use when 0 was asked for.
    quint16 listen(const QHostAddress& address, quint16 port);

    /// What each connection does with its requests. Its `upgrade` is the listener's own.
    HttpConnection::Handlers http;
    /// The socket is deleted once it has disconnected.
    std::function<void(QWebSocket&)> onWebSocket;
    /// The last connection of any kind has ended.
    std::function<void()> onDeserted;

private:
    void accept(QTcpSocket& socket);
    void acceptWebSocket(QWebSocket& socket);

    int connections_ = 0;
    QHash<QHostAddress, int> connectionsOf_;
    QTcpServer tcp_;
    QWebSocketServer webSockets_;
};

} // namespace korvi::server
