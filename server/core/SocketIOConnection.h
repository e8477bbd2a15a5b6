#pragma once

#include <QJsonObject>
#include <QTimer>

#include <functional>

class QWebSocket;

namespace korvi::server {

/// The server's end of a Socket.IO connection (Engine.IO 4 over WebSocket, main namespace). A child of its socket.
class SocketIOConnection : public QObject {
public:
    explicit SocketIOConnection(QWebSocket& socket);

    /// Whether to let the client in.
    std::function<bool()> onConnect;
    /// An event of a client that was let in, with its first argument.
    std::function<void(const QString& name, const QJsonObject& payload)> onEvent;

    void send(const QString& name, const QJsonObject& payload);
    /// Tells the client not to come back with this session.
    void dismiss();

private:
    void receive(const QString& frame);
    void receiveConnect();
    void receiveEvent(const QString& body);
    void sendFrame(const QString& frame);

    QWebSocket& socket_;
    QTimer heartbeat_;
    QTimer pongWait_;
    bool isAdmitted_ = false;
};

} // namespace korvi::server
