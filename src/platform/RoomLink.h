#pragma once

#include "engine/Engine.h"
#include "engine/core/Json.h"

#include <QTimer>
#include <QWebSocket>

namespace korvi::platform {

/// One connection to the room service. The service acknowledges every frame once it has acted on it, and until then
/// the link counts as pending work. Its heartbeat runs on real time, and so does the bound on its opening: the
/// service must answer the greeting within "server.requestTimeout".
class RoomLink {
public:
    /// Called from Qt's event loop with each frame, and with the link's own events "opened" and "closed".
    using Receiver = std::function<void(Json frame)>;

    /// The greeting is sent as soon as the socket is open.
    RoomLink(const QUrl& address, Json greeting, Receiver receiver);
    ~RoomLink();

    void send(const Json& frame);
    int roundTrip() const { return roundTrip_; } // milliseconds

private:
    void receive(const QString& text);
    void beat();
    void close(const QString& cause);

    Receiver receiver_;
    QWebSocket socket_;
    QTimer heartbeat_;
    QTimer opening_;
    PendingWork pending_;
    int unacknowledged_ = 0;
    int silentBeats_ = 0;
    int roundTrip_ = 0;
    bool isClosed_ = false;
};

} // namespace korvi::platform
