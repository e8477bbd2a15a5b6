/*
 * Holds a socket to the server and turns its JSON frames into push messages for the game. Once
 * enabled, it opens the socket, waits for a frame that says ready, and then sends the topics. A
 * lost socket is dropped and opened again after a delay, and the same steps follow.
 */
#include "platform/PushClient.h"

#include "engine/core/Settings.h"
#include "platform/DeviceIdentity.h"
#include "platform/TextMap.h"
#include "platform/WebSocket.h"

namespace korvi::platform {
namespace {

constexpr double reconnectDelay = 2; // seconds

PushMessage readMessage(const Json& json) {
    PushMessage message{.from = jsonField<QString>(json, "from"), .data = textMap(jsonField<Json>(json, "data"))};
    // Without a notification object the body stays unset, which differs from an empty text.
    if (const Json notification = jsonField<Json>(json, "notification"); notification.is_object())
        message.notificationBody = jsonField<QString>(notification, "body");
    return message;
}

} // namespace

PushClient& pushClient() { return engine().service<PushClient>(); }

QString installationToken() { return lastingIdentifier("installation"); }

PushClient::PushClient() = default;
PushClient::~PushClient() = default;

void PushClient::enableRegistration() {
    // Later calls do nothing, so there is one socket and the token is raised once.
    if (std::exchange(isEnabled_, true)) return;
    engine().post(bind([this] { onTokenReceived.raise(installationToken()); }));
    open();
}

void PushClient::setSubscribed(const QString& topic, bool subscribed) {
    // Recorded even while offline; `OnReady` sends it later.
    topics_[topic] = subscribed;
    if (isReady_) sendTopic(topic);
}

void PushClient::open() {
    // Only the first connection of the run carries the `starting` mark; reconnections leave it
    // out.
    const QString address = setting<QString>("server.url") + "/push?token=" + installationToken() +
                            (std::exchange(isStarting_, false) ? "&starting=1" : "");
    socket_ =
        std::make_unique<WebSocket>(address, std::bind_front(&PushClient::receive, this), bind(&PushClient::OnLost));
}

void PushClient::receive(const QString& text) {
    const Json json = parseJson(text);
    if (jsonField<bool>(json, "ready")) {
        socket_->established();
        socket_->post([this] { OnReady(); });
    } else if (json.is_object()) {
        socket_->post([this, message = readMessage(json)] { onMessageReceived.raise(message); });
    }
}

void PushClient::OnReady() {
    isReady_ = true;
    // Sent anew after each connection, the topics switched off included.
    for (const QString& topic : topics_.keys()) sendTopic(topic);
}

void PushClient::OnLost() {
    // Cleared before the socket goes, since `sendTopic` uses `socket_` unchecked and
    // `setSubscribed` relies on this flag.
    isReady_ = false;
    socket_.reset();
    after(reconnectDelay, &PushClient::open);
}

void PushClient::sendTopic(const QString& topic) {
    socket_->sendAndAwait(jsonText({{"topic", toJson(topic)}, {"subscribe", topics_.value(topic)}}));
}

} // namespace korvi::platform
