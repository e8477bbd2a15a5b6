/*
 * Wraps a `QWebSocket` and limits how long it may keep the game waiting. Two timers watch it:
 * `patience_` bounds the handshake and awaited reads, `silence_` the gap between texts. Either
 * one, an error or a disconnection leads to `abort`, which posts `onClosed_` once.
 */
#include "platform/WebSocket.h"

#include "platform/Http.h"

#include <QWebSocket>

namespace korvi::platform {
namespace {

constexpr quint64 maxMessageBytes = 1 << 20;

} // namespace

WebSocket::WebSocket(const QString& address, std::function<void(const QString&)> onText, Callback<> onClosed)
    : socket_(std::make_unique<QWebSocket>()), onClosed_(std::move(onClosed)) {
    socket_->setMaxAllowedIncomingFrameSize(maxMessageBytes);
    socket_->setMaxAllowedIncomingMessageSize(maxMessageBytes);
    QObject::connect(socket_.get(), &QWebSocket::textMessageReceived, &patience_,
                     [this, onText = std::move(onText)](const QString& text) {
                         // Restarts only a watch that `expectHeartbeat` has begun.
                         if (silence_.isActive()) silence_.start();
                         if (!isClosed_) onText(text);
                     });
    QObject::connect(socket_.get(), &QWebSocket::pong, &patience_, [this](quint64, const QByteArray& payload) {
        // Only the latest ping counts: after two sends, pong "1" changes nothing and pong "2" ends
        // the wait.
        if (payload == awaitedPong_) awaitedPong_.clear();
        updateWork();
    });
    const auto giveUp = [this] { abort(); };
    QObject::connect(socket_.get(), &QWebSocket::disconnected, &patience_, giveUp);
    // Queued, so that an error raised inside a call on the socket is not acted on in the middle of
    // that call.
    QObject::connect(socket_.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &patience_, giveUp,
                     Qt::QueuedConnection);
    patience_.callOnTimeout(giveUp);
    silence_.callOnTimeout(giveUp);

    updateWork();
    socket_->open(QUrl(address.startsWith("http") ? "ws" + address.mid(4) : address));
}

WebSocket::~WebSocket() {
    socket_->disconnect(&patience_);
    socket_->flush();
}

void WebSocket::established() {
    isEstablished_ = true;
    updateWork();
}

void WebSocket::send(const QString& text) {
    if (isClosed_) return;
    socket_->sendTextMessage(text);
    socket_->flush();
}

void WebSocket::sendAndAwait(const QString& text) {
    if (isClosed_) return;
    awaitedPong_ = QByteArray::number(++pings_); // the peer reads in order, so its pong follows its work
    updateWork();
    socket_->sendTextMessage(text);
    socket_->ping(awaitedPong_);
    socket_->flush();
}

void WebSocket::abort() {
    if (std::exchange(isClosed_, true)) return;
    silence_.stop();
    updateWork();
    socket_->abort();
    post([this] { onClosed_(); });
}

void WebSocket::updateWork() {
    const bool isWaiting = !isClosed_ && (!isEstablished_ || !awaitedPong_.isEmpty());
    work_ = isWaiting ? engine().beginWork() : nullptr;
    if (!isWaiting)
        patience_.stop();
    else if (!patience_.isActive())
        patience_.start(timeoutOf(Transfer::api));
}

} // namespace korvi::platform
