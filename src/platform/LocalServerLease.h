#pragma once

#include <QTimer>
#include <QUrl>

#include <memory>

class QTcpSocket;

namespace korvi::platform {

/// Keeps `korvi-server` running for this game, starting it if nothing answers at the setting `server.url`.
/// A server started so stops with the last connection to it, not with the game that started it: a second game
/// on the desktop holds a lease of its own, and a game that is killed leaves nothing behind. The server closes a
/// connection that has waited for a request for its request time-out, so the lease asks it something now and then.
class LocalServerLease {
public:
    /// Returns once the server answers, or has had its time. Does nothing for an address on another machine.
    LocalServerLease();
    ~LocalServerLease();

private:
    bool hold(const QUrl& url);
    /// Pings on the connection, or opens it again when a server with a shorter time-out than its own has closed it.
    void keepAlive();

    QUrl url_;
    std::unique_ptr<QTcpSocket> connection_;
    QTimer keepAlive_;
};

} // namespace korvi::platform
