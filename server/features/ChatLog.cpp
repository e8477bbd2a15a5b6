/*
 * Keeps the chat messages in one table and turns its rows into JSON for the API and plain text for
 * the operator. Order rests on serial, which SQLite hands out upwards on insertion: paging,
 * marking as read and finding the last word all compare serials, not times. Page 1 fixes a
 * player's paging end in firstPageEnds_, and the later pages count back from it.
 */
#include "features/ChatLog.h"

#include "core/Secrets.h"

namespace korvi::server {
namespace {

constexpr int pageLength = 20;
constexpr int textMessage = 1;

QJsonObject wireForm(const Row& message) {
    const QString userId = message["userId"].toString();
    const bool fromAdmin = message["fromAdmin"].toBool();
    return {{"type", textMessage},
            {"isRead", message["isRead"].toBool()},
            {"isDelivered", true},
            {"canRead", true},
            {"_id", message["id"].toString()},
            {"to", fromAdmin ? userId : ChatLog::adminId},
            {"from", fromAdmin ? ChatLog::adminId : userId},
            {"value", message["text"].toString()},
            {"user", userId},
            {"createdAt", message["sentAt"].toString()},
            {"updatedAt", message["sentAt"].toString()}};
}

} // namespace

ChatLog::ChatLog(Server& server) : db_(server.db) {
    db_.run(R"(CREATE TABLE IF NOT EXISTS chat (serial INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE,
        userId TEXT NOT NULL, fromAdmin INTEGER NOT NULL, isRead INTEGER NOT NULL, text TEXT NOT NULL, sentAt TEXT))");
    db_.run("CREATE INDEX IF NOT EXISTS chatByUser ON chat (userId)");
}

QJsonObject ChatLog::append(const QString& userId, bool fromAdmin, const QString& text) {
    const QString id = newId();
    // The NULL lets SQLite assign the serial. A player's own message is stored as read already, so
    // unreadCount counts just what the administrator wrote.
    db_.run("INSERT INTO chat VALUES (NULL, ?, ?, ?, ?, ?, ?)",
            {id, userId, fromAdmin, !fromAdmin, text, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)});
    const auto stored = db_.row("SELECT * FROM chat WHERE id = ?", {id});
    if (!stored) throw Failure(500, "The message was not kept");
    return wireForm(*stored);
}

Reply ChatLog::page(const QString& userId, int number) {
    // A later page asked for with no end remembered, as after a restart, fixes one too. The
    // maximum spans all players, which does no harm because the queries below filter by userId.
    if (number == 1 || !firstPageEnds_.contains(userId))
        firstPageEnds_[userId] = db_.value("SELECT max(serial) FROM chat").toLongLong();
    const qint64 end = firstPageEnds_[userId];
    QJsonArray messages;
    // Rows come newest first and prepend turns them round, so a page reads oldest to newest. Page
    // 3 skips 40 rows and takes the next 20.
    for (const Row& message :
         db_.rows("SELECT * FROM chat WHERE userId = ? AND serial <= ? ORDER BY serial DESC LIMIT ? OFFSET ?",
                  {userId, end, pageLength, qint64{number - 1} * pageLength}))
        messages.prepend(wireForm(message));
    const int total = db_.value("SELECT count(*) FROM chat WHERE userId = ? AND serial <= ?", {userId, end}).toInt();
    return Reply::ok(messages, {{"totalCount", total}});
}

void ChatLog::markRead(const QString& userId, const QString& messageId) {
    // An id that is not a message of this player makes the subquery NULL, and then no row is
    // updated.
    db_.run("UPDATE chat SET isRead = 1 WHERE userId = ? AND NOT isRead AND serial <= "
            "(SELECT serial FROM chat WHERE id = ? AND userId = ?)",
            {userId, messageId, userId});
}

int ChatLog::unreadCount(const QString& userId) {
    return db_.value("SELECT count(*) FROM chat WHERE userId = ? AND NOT isRead", {userId}).toInt();
}

QString ChatLog::transcript(const QString& userId) {
    QStringList lines;
    for (const Row& message : db_.rows("SELECT * FROM chat WHERE userId = ? ORDER BY serial", {userId}))
        lines << message["sentAt"].toString() + (message["fromAdmin"].toBool() ? "\tsupport\t" : "\tplayer\t") +
                     message["text"].toString().simplified();
    return lines.join('\n');
}

QString ChatLog::unanswered() {
    QStringList lines;
    // The subquery takes each player's last message from either side before the sender is tested.
    for (const Row& message : db_.rows(R"(SELECT userName, name, text FROM chat JOIN users ON users.id = userId
            WHERE NOT fromAdmin AND serial IN (SELECT max(serial) FROM chat GROUP BY userId) ORDER BY serial)"))
        lines << message["userName"].toString() + '\t' + message["name"].toString() + '\t' +
                     message["text"].toString().simplified();
    return lines.join('\n');
}

} // namespace korvi::server
