#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"

#include <map>

namespace korvi::platform {

class WebSocket;

/// A Socket.IO client (Engine.IO 4 over WebSocket, main namespace). Reconnects by itself until it is closed
/// or the server turns it away.
class SocketIOClient : public Component {
public:
    SocketIOClient();
    ~SocketIOClient() override;

    /// {0} stands for the API base and {1} for the session token; http and https are read as ws and wss.
    QString url;
    float reconnectDelay = 3; // seconds

    /// Closes the previous connection and opens one for that session.
    void CustomConnect(const QString& sessionId);
    void Close();
    bool IsConnected() const { return connected_; }

    /// Events emitted while the connection is down go out, in order, when it is up again.
    void Emit(const QString& event, const Json& payload);
    /// The same, and `onAcknowledged` once the server has acted on it. Nothing is called when that never happens,
    /// as when the connection ends first: the caller bounds its wait.
    void Emit(const QString& event, const Json& payload, Callback<> onAcknowledged);
    /// A server's event by name, with its first argument.
    Event<Json>& On(const QString& event) { return events_[event]; }

    /// At every connection, the first and each later one, before the waiting events go out.
    Event<> onOpen;

private:
    void open();
    void receive(const QString& frame);
    void receiveHandshake(const Json& handshake);
    void receivePacket(const QString& packet);
    void receiveEvent(const QString& body);
    void receiveAcknowledgement(const QString& body);
    void emitFrame(const QString& frame);
    void OnConnected();
    void OnLost();

    std::unique_ptr<WebSocket> socket_;
    std::map<QString, Event<Json>> events_;
    QString address_;
    QStringList unsent_;
    std::map<int, Callback<>> awaitingAcknowledgement_; // by the number that the frame carries
    int lastAcknowledgement_ = 0;
    RoutineHandle reconnection_;
    bool connected_ = false;
};

} // namespace korvi::platform
