/*
 * Speaks the server's side of the protocol over one WebSocket: it greets the client, pings it, and
 * sorts incoming text frames by their leading digits. Events reach onEvent only after a connect
 * frame has passed onConnect. The owner must set both callbacks before control returns to the
 * event loop, since frames arrive from there and calling an empty std::function throws.
 */
#include "core/SocketIOConnection.h"

#include "core/Request.h"
#include "core/Secrets.h"

#include <QRegularExpression>

namespace korvi::server {
namespace {

constexpr int pingInterval = 25'000; // milliseconds
// Must stay below pingInterval: each ping restarts pongWait_, so a longer wait would be restarted
// before it could end, and a dead peer would never be dropped.
constexpr int pingTimeout = 20'000;  // milliseconds
constexpr int maxPayload = 100'000;  // bytes

// How frames begin: the Engine.IO type and, after a "4", the Socket.IO type.
namespace Frame {
constexpr const char *open = "0", *close = "1", *ping = "2", *pong = "3";
constexpr const char *connect = "40", *disconnect = "41", *event = "42", *acknowledge = "43", *connectError = "44";
} // namespace Frame

} // namespace

SocketIOConnection::SocketIOConnection(QWebSocket& socket) : QObject(&socket), socket_(socket) {
    socket.setMaxAllowedIncomingMessageSize(maxPayload);
    connect(&socket, &QWebSocket::textMessageReceived, this, &SocketIOConnection::receive);
    // A silent peer would not answer a closing handshake, so abort drops the connection without
    // one.
    pongWait_.callOnTimeout(&socket, &QWebSocket::abort);
    heartbeat_.callOnTimeout([this] {
        pongWait_.start(pingTimeout);
        sendFrame(Frame::ping);
    });
    heartbeat_.start(pingInterval);
    sendFrame(Frame::open + jsonText({{"sid", newId()},
                                      {"upgrades", QJsonArray()},
                                      {"pingInterval", pingInterval},
                                      {"pingTimeout", pingTimeout},
                                      {"maxPayload", maxPayload}}));
}

void SocketIOConnection::send(const QString& name, const QJsonObject& payload) {
    sendFrame(Frame::event + QJsonDocument(QJsonArray{name, payload}).toJson(QJsonDocument::Compact));
}

void SocketIOConnection::dismiss() {
    // Cleared first, so that events still arriving while the socket closes are ignored.
    isAdmitted_ = false;
    sendFrame(Frame::disconnect);
    socket_.close();
}

// A connect to another namespace, such as "40/admin,", is ignored, and so is an event before
// admission.
void SocketIOConnection::receive(const QString& frame) {
    if (frame == Frame::pong)
        pongWait_.stop();
    else if (frame == Frame::close || frame == Frame::disconnect)
        socket_.close();
    else if (frame.startsWith(Frame::connect) && !frame.mid(2).startsWith('/'))
        receiveConnect();
    else if (frame.startsWith(Frame::event) && isAdmitted_)
        receiveEvent(frame.mid(2));
}

void SocketIOConnection::receiveConnect() {
    isAdmitted_ = onConnect();
    if (isAdmitted_) return sendFrame(Frame::connect + jsonText({{"sid", newId()}}));
    sendFrame(Frame::connectError + jsonText({{"message", "Not signed in"}}));
    socket_.close();
}

// For the frame 427["markRead",{}] the body is 7["markRead",{}]: the id is 7, the rest is parsed,
// and the reply is 437[]. Without leading digits no reply is sent, and a body that holds no JSON
// array is dropped.
void SocketIOConnection::receiveEvent(const QString& body) {
    static const QRegularExpression leadingDigits("^\\d*");
    const QString acknowledgementId = leadingDigits.match(body).captured();
    const QJsonArray parts = QJsonDocument::fromJson(body.mid(acknowledgementId.size()).toUtf8()).array();
    if (parts.isEmpty()) return;
    onEvent(parts.first().toString(), parts.size() > 1 ? parts[1].toObject() : QJsonObject());
    if (!acknowledgementId.isEmpty()) sendFrame(Frame::acknowledge + acknowledgementId + "[]");
}

void SocketIOConnection::sendFrame(const QString& frame) {
    socket_.sendTextMessage(frame);
    socket_.flush();
}

} // namespace korvi::server
