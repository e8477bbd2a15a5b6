#pragma once

#include "core/Server.h"

namespace korvi::server {

/// The stored conversations, one between each player and the administrator.
class ChatLog {
public:
    static constexpr const char* adminId = "00000000000000000000ad01";

    explicit ChatLog(Server& server);

    /// Gives the message as the API shows it.
    QJsonObject append(const QString& userId, bool fromAdmin, const QString& text);
    /// The reply to a page request. Page 1 is the newest; later ones count back from where it ended, so messages
    /// written since do not shift them.
    Reply page(const QString& userId, int number);
    /// Marks that message and all before it.
    void markRead(const QString& userId, const QString& messageId);
    int unreadCount(const QString& userId);

    // For the operator.
    QString transcript(const QString& userId);
    /// The conversations in which the player had the last word.
    QString unanswered();

private:
    Database& db_;
    QHash<QString, qint64> firstPageEnds_;
};

} // namespace korvi::server
