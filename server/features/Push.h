#pragma once

#include "core/Server.h"

#include <QMap>
#include <QPointer>
#include <QWebSocket>

namespace korvi::server {

enum class PushType { Challenged = 0, ChallengeAccepted = 1, SignedInElsewhere = 5, TournamentEnded = 6 };

struct PushMessage {
    PushType type;
    /// The notification's text.
    QString body;
    /// All but "notificationType".
    QMap<QString, QString> data = {};
};

/// Push messages, over one WebSocket for each installation. Reach it as `server.service<Push>()`.
class Push {
public:
    /// Every player is told to subscribe to it.
    static constexpr const char* everyone = "players";

    explicit Push(Server& server);

    /// To the device on which the user last signed in. Held for a day when the game is not running there.
    void toUser(const QString& userId, const PushMessage& message);
    void toTopic(const QString& topic, const PushMessage& message);

    /// Makes that installation the user's, and tells the user's previous one.
    void signedIn(const QString& userId, const QString& deviceToken);
    /// Throws a 401 unless the request's "authorization" is the token of a known installation.
    void requireInstallation(const Request& request);

    void accept(QWebSocket& socket);

private:
    /// Gives the installation's key, or the empty text for a placeholder token.
    QString enrol(const QString& deviceToken);
    void toDevice(const QString& device, const PushMessage& message);
    void deliverHeld(QWebSocket& socket, const QString& device, bool isStarting);
    void changeTopic(const QString& device, const QJsonObject& order);

    Server& server_;
    Database& db_;
    QHash<QString, QPointer<QWebSocket>> sockets_;
};

} // namespace korvi::server
