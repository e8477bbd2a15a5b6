#pragma once

#include "engine/core/Owner.h"

#include <QMap>
#include <QString>

#include <optional>

namespace korvi::platform {

class WebSocket;

struct PushMessage {
    QString from;
    /// The notification's text. The message that opened the game has none.
    std::optional<QString> notificationBody;
    std::optional<QMap<QString, QString>> data;
};

/// Receives this installation's push messages, over a socket to the server that it keeps open for the whole run.
class PushClient : public Owner {
public:
    PushClient();
    ~PushClient() override;

    /// Raises `onTokenReceived` in the next frame, and messages from then on.
    void enableRegistration();
    void setSubscribed(const QString& topic, bool subscribed);

    Event<QString> onTokenReceived;
    Event<PushMessage> onMessageReceived;

private:
    void open();
    void receive(const QString& text);
    void OnReady();
    void OnLost();
    void sendTopic(const QString& topic);

    std::unique_ptr<WebSocket> socket_;
    QMap<QString, bool> topics_;
    bool isEnabled_ = false;
    bool isReady_ = false;
    bool isStarting_ = true;
};

PushClient& pushClient();

/// Names this installation to the push service, the remote values and the analytics.
QString installationToken();

} // namespace korvi::platform
