#pragma once

#include "engine/Engine.h"

#include <QTimer>

class QWebSocket;

namespace korvi::platform {

/// One connection of text messages. It counts as pending work from its start until `established`, so a virtual
/// clock waits for the handshake; a handshake or an awaited read that takes longer than "server.requestTimeout"
/// closes it. Calls bound to it are dropped when it is destroyed.
class WebSocket : public Owner {
public:
    /// Takes ws, wss, http or https. `onText` runs as the message arrives, outside the frame, so that heartbeats
    /// are answered while the game's clock stands still; it must not destroy the socket, and reaches the game
    /// through `post`. `onClosed` is posted, once.
    WebSocket(const QString& address, std::function<void(const QString&)> onText, Callback<> onClosed);
    ~WebSocket() override;

    void established();
    void send(const QString& text);
    /// Counts as pending work until the peer has read the text.
    void sendAndAwait(const QString& text);
    /// Gives the connection up when nothing arrives for that many real milliseconds.
    void expectHeartbeat(int limit) { silence_.start(limit); }
    void abort();

    template <class Function>
    void post(Function function) {
        engine().post(bind(std::move(function)));
    }

private:
    void updateWork();

    std::unique_ptr<QWebSocket> socket_;
    Callback<> onClosed_;
    PendingWork work_;
    QTimer patience_;
    QTimer silence_;
    QByteArray awaitedPong_;
    int pings_ = 0;
    bool isEstablished_ = false;
    bool isClosed_ = false;
};

} // namespace korvi::platform
