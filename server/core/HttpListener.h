#pragma once

#include "core/Request.h"

#include <QTcpServer>
#include <QWebSocketServer>

#include <functional>

namespace korvi::server {

/// HTTP/1.1 and WebSocket upgrades on one port. A malformed or oversized request gets its 4xx before its body is
/// taken into memory, which Qt 6.4's own HTTP server cannot be made to do.
class HttpListener : public QObject {
public:
    HttpListener();
    ~HttpListener() override;

    /// Throws `std::runtime_error`. Gives the port, which is of use when 0 was asked for.
    quint16 listen(const QHostAddress& address, quint16 port);

    std::function<Reply(Request&)> onRequest;
    /// The socket is deleted once it has disconnected.
    std::function<void(QWebSocket&)> onWebSocket;
    /// The last connection of any kind has ended.
    std::function<void()> onDeserted;

private:
    void accept(QTcpSocket& socket);
    void acceptWebSocket(QWebSocket& socket);
    void readRequests(QTcpSocket& socket);
    /// False when no whole request is waiting.
    bool serveNext(QTcpSocket& socket);

    int connections_ = 0;
    QTcpServer tcp_;
    QWebSocketServer webSockets_;
};

} // namespace korvi::server
