#pragma once

#include "core/HttpConnection.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QWebSocketServer>

#include <functional>

namespace korvi::server {

/// HTTP/1.1 and WebSocket upgrades on one port, framed here, since Qt 6.4's own HTTP server cannot be made to
/// refuse a request before its body is taken into memory.
class HttpListener : public QObject {
public:
    /// A game holds at most six HTTP connections (Qt's limit to one server) and three WebSockets; this leaves room
    /// for several games on one machine. All of a machine's loopback addresses are one client.
    static constexpr int maxConnectionsPerClient = 64;
    /// Each connection may hold a second descriptor, for the file that it sends; this many more are the database's,
    /// the log's, the listening socket's and Qt's own.
    static constexpr int reservedDescriptors = 64;
    /// Even where descriptors allow more: what a connection may hold in memory (HttpLimits) times this stays within
    /// a few hundred MiB.
    static constexpr int mostConnections = 1024;

    /// The most connections that the descriptors that this process may open leave room for; 0 when they leave none.
    static int connectionsAllowedByDescriptors();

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
    /// Of all clients together. At the limit, whether its own or the client's, a new connection takes the place of
    /// the HTTP connection that has been quiet longest (`HttpConnection::quietTime`), or is closed unanswered when none
    /// may make room.
    int maxConnections = connectionsAllowedByDescriptors();

private:
    struct Held {
        QTcpSocket* socket;
        QHostAddress client;
        QPointer<HttpConnection> http; // none once it has become a WebSocket
    };

    void accept(QTcpSocket& socket);
    void acceptWebSocket(QWebSocket& socket);
    /// Closes the connection, of those that `counts`, that has been quiet the longest. False when none may make room.
    bool makeRoom(const std::function<bool(const Held&)>& counts);

    std::vector<Held> held_;
    QTcpServer tcp_;
    QWebSocketServer webSockets_;
};

} // namespace korvi::server
