#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"

#include <map>
#include <set>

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
    /// as when the connection ends first: the caller bounds its wait. Gives the frame's number.
    int Emit(const QString& event, const Json& payload, Callback<> onAcknowledged);
    /// The frame of that number has gone out over the connection that is up now, and awaits its acknowledgement.
    bool isOnItsWay(int frame) const { return onItsWay_.contains(frame); }
    /// Keeps the frame of that number from going out, and forgets its acknowledgement; false when it has gone out.
    bool withdraw(int frame);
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
    void emitFrame(int number, const QString& frame);
    void OnConnected();
    void OnLost();

    std::unique_ptr<WebSocket> socket_;
    std::map<QString, Event<Json>> events_;
    QString address_;
    void sendNow(int number, const QString& frame);

    std::vector<std::pair<int, QString>> unsent_;       // by number; 0 for a frame that wants no acknowledgement
    std::map<int, Callback<>> awaitingAcknowledgement_; // by the number that the frame carries
    std::set<int> onItsWay_;                            // sent over this connection, not acknowledged yet
    int lastAcknowledgement_ = 0;
    RoutineHandle reconnection_;
    bool connected_ = false;
};

} // namespace korvi::platform
