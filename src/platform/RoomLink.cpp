/*
 * Carries JSON frames over one web socket and watches whether the other side is still there.
 * Incoming text goes to `receive`, which keeps acknowledgements to itself and hands other frames
 * to the receiver. Errors, disconnection and both timers all end in `close`, which reports once
 * and leaves the link closed for good.
 */
#include "platform/RoomLink.h"

#include "engine/core/Settings.h"
#include "platform/Http.h"

namespace korvi::platform {
namespace {

constexpr quint64 maxFrameBytes = 1 << 20;
/// Beats are counted, not timed, so that this device's own suspension is not taken for the service's silence.
constexpr int maxSilentBeats = 6;

} // namespace

RoomLink::RoomLink(const QUrl& address, Json greeting, Receiver receiver)
    : receiver_(std::move(receiver)), pending_(engine().beginWork()) {
    QObject::connect(&socket_, &QWebSocket::connected, &socket_, [this, greeting = std::move(greeting)] {
        receiver_({{"event", "opened"}});
        // Pinged at once, so the first round trip is known without waiting for a heartbeat.
        socket_.ping();
        send(greeting);
    });
    QObject::connect(&socket_, &QWebSocket::textMessageReceived, &socket_,
                     [this](const QString& text) { receive(text); });
    QObject::connect(&socket_, &QWebSocket::pong, &socket_, [this](quint64 elapsed) {
        roundTrip_ = static_cast<int>(elapsed);
        silentBeats_ = 0;
    });
    QObject::connect(&socket_, &QWebSocket::stateChanged, &socket_, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState) close("The connection was closed");
    });
    QObject::connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &socket_,
                     [this] { close(socket_.errorString()); });
    opening_.setSingleShot(true);
    opening_.callOnTimeout([this] { close("The service does not answer"); });
    opening_.start(timeoutOf(Transfer::api));
    heartbeat_.callOnTimeout([this] { beat(); });
    heartbeat_.start(setting<int>("online.heartbeatInterval"));
    socket_.setMaxAllowedIncomingMessageSize(maxFrameBytes);
    socket_.open(address);
}

RoomLink::~RoomLink() {
    // The handlers go first, because aborting changes the socket's state and would otherwise call
    // the receiver from a link being destroyed.
    QObject::disconnect(&socket_, nullptr, &socket_, nullptr);
    socket_.abort();
}

void RoomLink::send(const Json& frame) {
    if (isClosed_) return;
    // One piece of pending work covers all unacknowledged frames. With two out, the first "ack"
    // leaves one and the work goes on; the second releases it.
    ++unacknowledged_;
    pending_ = engine().beginWork();
    socket_.sendTextMessage(jsonText(frame));
    socket_.flush();
}

void RoomLink::receive(const QString& text) {
    if (isClosed_) return;
    opening_.stop();
    silentBeats_ = 0;
    Json frame = parseJson(text);
    if (jsonField<QString>(frame, "event") != "ack") return receiver_(std::move(frame));
    unacknowledged_ = std::max(0, unacknowledged_ - 1);
    if (unacknowledged_ == 0) pending_.reset();
}

void RoomLink::beat() {
    // Six unanswered beats are tolerated and the seventh closes the link. Any text or pong starts
    // the count again.
    if (++silentBeats_ > maxSilentBeats) return close("The service does not answer");
    if (socket_.isValid()) socket_.ping();
}

void RoomLink::close(const QString& cause) {
    // An error is usually followed by a change of state, so only the first cause is reported.
    if (std::exchange(isClosed_, true)) return;
    heartbeat_.stop();
    opening_.stop();
    pending_.reset();
    receiver_({{"event", "closed"}, {"cause", toJson(cause)}});
}

} // namespace korvi::platform
