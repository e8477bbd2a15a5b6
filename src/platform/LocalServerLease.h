#pragma once

#include <memory>

class QTcpSocket;
class QUrl;

namespace korvi::platform {

/// Keeps `korvi-server` running for this game, starting it if nothing answers at the setting `server.url`.
/// A server started so stops with the last connection to it, not with the game that started it: a second game
/// on the desktop holds a lease of its own, and a game that is killed leaves nothing behind.
class LocalServerLease {
public:
    /// Returns once the server answers, or has had its time. Does nothing for an address on another machine.
    LocalServerLease();
    ~LocalServerLease();

private:
    bool hold(const QUrl& url);

    std::unique_ptr<QTcpSocket> connection_;
};

} // namespace korvi::platform
