/*
 * Speaks Socket.IO over a `WebSocket` that it replaces at each connection. Frames are decoded as
 * they arrive, but what concerns the game is posted through the socket, so it is dropped if that
 * socket is destroyed first. A numbered event may wait in `unsent_`, then counts as on its way,
 * and keeps its callback until it is acknowledged, withdrawn or lost with its connection.
 */
#include "platform/SocketIOClient.h"

#include "engine/core/Settings.h"
#include "platform/WebSocket.h"

#include <QRegularExpression>
#include <QUrl>

namespace korvi::platform {
namespace {

// A frame begins with its Engine.IO type; a message goes on with its Socket.IO type.
namespace Frame {
constexpr char16_t open = '0', close = '1', ping = '2', pong = '3', message = '4';
}
namespace Packet {
constexpr char16_t connect = '0', disconnect = '1', event = '2', acknowledgement = '3', connectError = '4';
}

char16_t typeOf(const QString& text) { return text.isEmpty() ? u'\0' : text.front().unicode(); }

// An event `["move",{}]` becomes `42["move",{}]`, and with acknowledgement number 7 it becomes
// `427["move",{}]`.
QString packetFrame(char16_t type, const QString& body = {}) { return QString(Frame::message) + QChar(type) + body; }

} // namespace

SocketIOClient::SocketIOClient() = default;
SocketIOClient::~SocketIOClient() = default;

void SocketIOClient::CustomConnect(const QString& sessionId) {
    QString address = url;
    // The token goes in first, percent-encoded and so without braces, which keeps the second
    // replacement from touching it.
    address.replace("{1}", QUrl::toPercentEncoding(sessionId)).replace("{0}", setting<QString>("server.url"));
    if (std::exchange(address_, address) != address) { // they were another session's
        unsent_.clear();
        awaitingAcknowledgement_.clear();
        onItsWay_.clear();
    }
    open();
}

void SocketIOClient::Close() {
    reconnection_.stop();
    socket_.reset();
    connected_ = false;
    // With the address forgotten, the next `CustomConnect` counts as another session. The handlers
    // in `events_` stay.
    address_.clear();
    unsent_.clear();
    awaitingAcknowledgement_.clear();
    onItsWay_.clear();
}

void SocketIOClient::Emit(const QString& event, const Json& payload) {
    emitFrame(0, packetFrame(Packet::event, jsonText(Json::array({toJson(event), payload}))));
}

int SocketIOClient::Emit(const QString& event, const Json& payload, Callback<> onAcknowledged) {
    // Counts from 1, which leaves 0 to mean a frame without acknowledgement.
    const int number = ++lastAcknowledgement_;
    awaitingAcknowledgement_[number] = std::move(onAcknowledged);
    emitFrame(number,
              packetFrame(Packet::event, QString::number(number) + jsonText(Json::array({toJson(event), payload}))));
    return number;
}

bool SocketIOClient::withdraw(int frame) {
    if (frame == 0 || isOnItsWay(frame)) return false;
    std::erase_if(unsent_, [frame](const auto& waiting) { return waiting.first == frame; });
    awaitingAcknowledgement_.erase(frame);
    return true;
}

void SocketIOClient::emitFrame(int number, const QString& frame) {
    if (connected_)
        sendNow(number, frame);
    else
        unsent_.emplace_back(number, frame);
}

// Needs a live socket, so both callers check `connected_` first.
void SocketIOClient::sendNow(int number, const QString& frame) {
    if (number != 0) onItsWay_.insert(number);
    socket_->sendAndAwait(frame);
}

void SocketIOClient::open() {
    reconnection_.stop();
    connected_ = false;
    socket_ = std::make_unique<WebSocket>(address_, std::bind_front(&SocketIOClient::receive, this),
                                          bind(&SocketIOClient::OnLost));
}

void SocketIOClient::receive(const QString& frame) {
    switch (typeOf(frame)) {
    case Frame::open: return receiveHandshake(parseJson(frame.mid(1)));
    // Aborting leads to `OnLost` and so to a new attempt, whereas `Close` would end the session.
    case Frame::close: return socket_->abort();
    case Frame::ping: return socket_->send(QChar(Frame::pong) + frame.mid(1));
    case Frame::message: return receivePacket(frame.mid(1));
    default: return;
    }
}

void SocketIOClient::receiveHandshake(const Json& handshake) {
    const auto span = [&](const char* name, int usual) { // milliseconds
        constexpr int longest = 3'600'000;
        // The bounds keep the sum above zero and within an int, whatever the server names. With
        // the usual values the connection is given up after 45,000 milliseconds of silence.
        return std::clamp(jsonField(handshake, name, usual), 1, longest);
    };
    socket_->expectHeartbeat(span("pingInterval", 25'000) + span("pingTimeout", 20'000));
    socket_->send(packetFrame(Packet::connect));
}

void SocketIOClient::receivePacket(const QString& packet) {
    if (packet.mid(1).startsWith('/')) return; // another namespace's
    switch (typeOf(packet)) {
    // `established` is called at once, not posted, because the socket counts as pending work until
    // then.
    case Packet::connect: socket_->established(); return socket_->post([this] { OnConnected(); });
    case Packet::disconnect:
    // Posted, because `Close` destroys the socket whose text is being handled here. No
    // reconnection follows.
    case Packet::connectError: socket_->established(); return socket_->post([this] { Close(); });
    case Packet::event: return receiveEvent(packet.mid(1));
    case Packet::acknowledgement: return receiveAcknowledgement(packet.mid(1));
    default: return;
    }
}

void SocketIOClient::receiveEvent(const QString& body) {
    static const QRegularExpression acknowledgementId("^\\d*");
    // A body such as `12["move",{"x":1}]` loses its leading number, which is not answered, and the
    // rest is parsed.
    const Json parts = parseJson(QString(body).remove(acknowledgementId));
    QString name;
    if (!parts.is_array() || parts.empty() || !fromJson(parts[0], name)) return;
    socket_->post([this, name, payload = parts.size() > 1 ? parts[1] : Json()] {
        // Looked up without adding, so names that nobody asked for leave no entry behind.
        if (const auto event = events_.find(name); event != events_.end()) event->second.raise(payload);
    });
}

void SocketIOClient::receiveAcknowledgement(const QString& body) {
    static const QRegularExpression number("^\\d+");
    bool isNumber = false;
    const int acknowledged = number.match(body).captured().toInt(&isNumber);
    if (!isNumber) return;
    socket_->post([this, acknowledged] {
        onItsWay_.erase(acknowledged);
        // Taken out of the map before it is called, so it runs once and may itself emit. A number
        // that is no longer awaited does nothing.
        if (auto waiting = awaitingAcknowledgement_.extract(acknowledged)) waiting.mapped()();
    });
}

void SocketIOClient::OnConnected() {
    // Set before `onOpen`, so that what its handlers emit goes out directly, ahead of the waiting
    // events. The loop tests it again, since a handler may have closed the client.
    connected_ = true;
    onOpen.raise();
    while (connected_ && !unsent_.empty()) {
        const auto [number, frame] = unsent_.front();
        unsent_.erase(unsent_.begin());
        sendNow(number, frame);
    }
}

void SocketIOClient::OnLost() {
    // What went out over the lost connection is acknowledged over it or never.
    for (const int frame : std::exchange(onItsWay_, {})) awaitingAcknowledgement_.erase(frame);
    connected_ = false;
    socket_.reset();
    // A failed attempt ends here as well, so attempts go on at this interval until one succeeds or
    // `Close` stops them.
    reconnection_ = after(reconnectDelay, &SocketIOClient::open);
}

} // namespace korvi::platform
