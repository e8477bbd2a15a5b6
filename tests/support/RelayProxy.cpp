/*
 * Sits between a game and the relay as a web socket server that opens a connection of its own to
 * the relay for each game that connects. Frames from the game pass straight on unless `answer`
 * refuses them. From the relay, calls and `playerLeft` wait in `held_` until `advance` has moved
 * the proxy's clock far enough, and other frames pass at once. `fromRelay` also notes who calls,
 * which `inject` needs to speak as the opponent.
 */
#include "support/RelayProxy.h"

namespace korvi::test {

RelayProxy::RelayProxy(const QString& relayUrl, std::uint32_t seed) : random_(seed) {
    listener_.listen(QHostAddress::LocalHost);
    QObject::connect(&listener_, &QWebSocketServer::newConnection, [this, relayUrl] { connectToRelay(relayUrl); });
}

Json RelayProxy::config() const { return {{"online", {{"roomService", toJson(listener_.serverUrl().toString())}}}}; }

void RelayProxy::connectToRelay(const QString& relayUrl) {
    QWebSocket* game = game_ = listener_.nextPendingConnection();
    game->setParent(&listener_); // the listener hands its sockets over unowned
    auto* relay = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, game);
    QObject::connect(game, &QWebSocket::textMessageReceived, relay, [this, relay, relayUrl](const QString& text) {
        if (answer(text)) return;
        if (relay->isValid()) return void(relay->sendTextMessage(text));
        QObject::connect(relay, &QWebSocket::connected, [relay, text] { relay->sendTextMessage(text); });
        relay->open(relayUrl); // only now, for the game says nothing more until its greeting is answered
    });
    QObject::connect(relay, &QWebSocket::textMessageReceived, game, [this](const QString& text) { fromRelay(text); });
    // When either side closes, the other is aborted too; queued, so that it happens from the event
    // loop and not inside the closing socket's own signal.
    QObject::connect(relay, &QWebSocket::disconnected, game, &QWebSocket::abort, Qt::QueuedConnection);
    QObject::connect(game, &QWebSocket::disconnected, relay, &QWebSocket::abort, Qt::QueuedConnection);
}

bool RelayProxy::answer(const QString& text) {
    const Json frame = parseJson(text);
    const auto operation = jsonField<QString>(frame, "op");
    if (!refusesSeats || (operation != "joinOrCreate" && operation != "create" && operation != "joinRandom"))
        return false;
    // The relay never sees this frame, so the proxy has to supply the ack as well as the refusal.
    toGame(jsonText({{"event", "refused"}, {"op", frame["op"]}, {"cause", "No seat is free in such a room"}}));
    toGame(jsonText({{"event", "ack"}}));
    return true;
}

void RelayProxy::fromRelay(const QString& text) {
    const Json frame = parseJson(text);
    if (frame["event"] == "call") {
        opponent_ = frame["player"];
        // Noted on arrival, so `received` may count a call that is still held back from the game.
        callNames_ << jsonField<QString>(frame, "name");
        lastArguments_[callNames_.last()] = frame["args"];
    } else if (frame["event"] != "playerLeft") {
        return toGame(text);
    }
    // With the clock at 10, a delay of 0.3 and a jitter of 0.1, the frame falls due between 10.2
    // and 10.4. With both at zero it is due now, and `advance(0)` delivers it at once.
    held_.emplace_back(now_ + delay + jitter * random_.range(-1.0f, 1.0f), text);
    advance(0);
}

void RelayProxy::advance(double seconds) {
    // Only the front is tested, so jitter never reorders frames: one due at 10.2 behind one due at
    // 10.4 waits until 10.4.
    for (now_ += seconds; !held_.empty() && held_.front().first <= now_; held_.pop_front())
        toGame(held_.front().second);
}

void RelayProxy::inject(const QString& name, const Json& arguments) {
    toGame(jsonText({{"event", "call"}, {"player", opponent_}, {"name", toJson(name)}, {"args", arguments}}));
}

void RelayProxy::cut() { game_->abort(); }

void RelayProxy::toGame(const QString& text) {
    game_->sendTextMessage(text);
    game_->flush();
}

} // namespace korvi::test
