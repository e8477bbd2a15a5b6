// The relay's connections.
#include "features/Relay.h"

namespace korvi::server {
namespace {

constexpr quint64 maxFrameBytes = 16 << 10;
// Shifted, this is 4 × 1,048,576 = 4,194,304 bytes, counted for one connection and not for the
// relay as a whole.
constexpr qint64 maxBacklogBytes = 4 << 20;
constexpr int longestTimeout = 60; // seconds
constexpr int onlyRegion = 0;

} // namespace

// Flushed at once, so that a call has left for its receiver before its sender hears the acknowledgement.
void Relay::Peer::send(const QJsonObject& frame) const {
    if (!socket || !socket->isValid()) return;
    socket->sendTextMessage(jsonText(frame));
    socket->flush();
    // A receiver that stops reading lets its queue grow in memory. Past the limit its connection
    // is cut, and its seat is given up through the disconnected handler.
    if (socket->bytesToWrite() > maxBacklogBytes) socket->abort();
}

Relay::Relay(Server& server)
    : server_(server), matchmaker_(server.service<Matchmaker>()), results_(server.service<MatchResults>()) {
    heartbeat_.callOnTimeout([this] { beat(); });
    heartbeat_.start(std::chrono::seconds(1));
}

void Relay::accept(QWebSocket& socket) {
    const auto peer = peers_.emplace_back(std::make_shared<Peer>());
    peer->socket = &socket;
    socket.setMaxAllowedIncomingMessageSize(maxFrameBytes);
    QObject::connect(&socket, &QWebSocket::pong, [peer] {
        // A pong counts only after the greeting, so a connection that merely answers pings and
        // never says hello still runs into its timeout.
        if (!peer->userId.isEmpty()) peer->silentSeconds = 0;
    });
    QObject::connect(&socket, &QWebSocket::textMessageReceived, &heartbeat_, [this, peer](const QString& text) {
        server_.guarded([&] { receive(*peer, parseObject(text)); });
        // The acknowledgement goes out after whatever receive sent, so a sender sees "joined" or
        // "refused" before the "ack" of the same frame.
        peer->send({{"event", "ack"}});
    });
    // Not at once: a write can find a socket dead in the middle of a change to its room.
    QObject::connect(&socket, &QWebSocket::disconnected, &heartbeat_, [this, peer] {
        // The lambda shares ownership of the peer, so the raw pointer in its room stays valid
        // until leave has removed it. Waiting for the event loop also keeps peers_ unchanged while
        // beat or greet iterates over it.
        QTimer::singleShot(0, &heartbeat_, [this, peer] {
            leave(*peer);
            std::erase(peers_, peer);
        });
    });
}

void Relay::receive(Peer& peer, const QJsonObject& frame) {
    peer.silentSeconds = 0;
    if (peer.userId.isEmpty())
        greet(peer, frame);
    else
        serve(peer, frame);
}

void Relay::greet(Peer& peer, const QJsonObject& frame) {
    const QString userId = server_.users.userOf(frame["token"].toString());
    // The empty id needs its own test: a frame with an empty "userId" would otherwise match it.
    if (frame["op"] != "hello" || userId.isEmpty() || frame["userId"] != userId)
        return dismiss(peer, "The session is not that player's");
    // This runs before peer.userId is set, so the newcomer cannot match and dismiss itself.
    for (const auto& earlier : peers_)
        if (earlier->userId == userId) dismiss(*earlier, "The player has connected again");
    peer.userId = userId;
    peer.version = frame["version"].toString();
    // A "timeout" of 0 becomes 1 and 300 becomes 60; a missing one gives 60.
    peer.timeout = std::clamp(frame["timeout"].toInt(longestTimeout), 1, longestTimeout);
    peer.send({{"event", "welcome"}, {"region", onlyRegion}});
}

void Relay::dismiss(Peer& peer, const QString& cause) {
    // Leaving comes before the id is cleared, because the results and the opponent are told who
    // left.
    leave(peer);
    peer.userId.clear();
    peer.send({{"event", "rejected"}, {"cause", cause}});
    if (peer.socket) peer.socket->close();
}

void Relay::beat() {
    for (const auto& peer : peers_) {
        if (!peer->socket) continue;
        // With a timeout of 10, ten silent beats pass and the eleventh aborts.
        if (++peer->silentSeconds > peer->timeout)
            peer->socket->abort();
        else
            peer->socket->ping();
    }
}

void addRelay(Server& server) { server.socket("/rooms", std::bind_front(&Relay::accept, &server.service<Relay>())); }

} // namespace korvi::server
