/*
 * Keeps players and their sessions in SQLite tables and decides whether a token still holds. A new
 * user is inserted, credited with the starting coins and then announced to the onCreated handlers.
 * A session's token is handed out once and only its digest is stored, so authenticate looks it up
 * by digest, checks the user's state, and accepts only the user's newest session. Its refusals are
 * thrown as Failure, which userOf turns into an empty text.
 */
#include "core/Users.h"

#include "core/Request.h"
#include "core/Secrets.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace korvi::server {
namespace {

constexpr int startingCoins = 10'000;
constexpr int sessionTokenBytes = 32;
/// Older tokens of a user are forgotten, and then refused without a type.
constexpr int sessionsRemembered = 20;

/// Level n begins at 25 n (n - 1) experience.
int levelOf(qint64 experience) {
    // Solves 25 n (n - 1) = experience for n and rounds down: 0 gives (25 + 25) / 50 = 1, 49 gives
    // about 1.99 and so 1, and 50 gives (75 + 25) / 50 = 2.
    return static_cast<int>((std::sqrt(100 * static_cast<double>(experience) + 625) + 25) / 50);
}

} // namespace

Users::Users(Database& database) : db_(database) {
    db_.run(R"(CREATE TABLE IF NOT EXISTS users (
        id TEXT PRIMARY KEY, userName TEXT NOT NULL UNIQUE, name TEXT NOT NULL, loginType INTEGER NOT NULL,
        email TEXT UNIQUE, passwordHash TEXT, googleId TEXT, facebookId TEXT,
        imageUrl TEXT NOT NULL DEFAULT '', state TEXT NOT NULL DEFAULT 'active',
        experience INTEGER NOT NULL DEFAULT 0, gamesPlayed INTEGER NOT NULL DEFAULT 0,
        gamesWon INTEGER NOT NULL DEFAULT 0, winStreak INTEGER NOT NULL DEFAULT 0,
        bestWinStreak INTEGER NOT NULL DEFAULT 0, currentGold INTEGER NOT NULL DEFAULT 0,
        totalGold INTEGER NOT NULL DEFAULT 0, bet INTEGER NOT NULL DEFAULT 0,
        currentCue INTEGER NOT NULL DEFAULT 0, boughtCues TEXT NOT NULL DEFAULT '[0]'))");
    // The serial orders a user's sessions by age: the largest is the newest.
    db_.run(R"(CREATE TABLE IF NOT EXISTS sessions (
        serial INTEGER PRIMARY KEY, tokenDigest TEXT NOT NULL UNIQUE, userId TEXT NOT NULL))");
    db_.run("CREATE INDEX IF NOT EXISTS sessionsByUser ON sessions (userId)");
}

QString Users::create(const QString& name, int loginType) {
    constexpr int firstNumber = 1001;
    QString id = newId();
    // In an empty table max(rowid) is null and counts as 0, so the first user is player1001; after
    // rowid 1 comes player1002. The column userName is UNIQUE, so a number given twice would make
    // the insert fail.
    const QString number = QString::number(firstNumber + db_.value("SELECT max(rowid) FROM users").toLongLong());
    db_.run("INSERT INTO users (id, userName, name, loginType) VALUES (?, ?, ?, ?)",
            {id, "player" + number, name.isEmpty() ? "Guest " + number : name, loginType});
    // Needs the row to exist, since credit is an UPDATE that changes nothing for an unknown id.
    // The handlers run last and so find a user who already has coins.
    credit(id, startingCoins);
    for (const auto& handler : onCreated) handler(id);
    return id;
}

std::optional<Row> Users::find(const QString& userId) { return db_.row("SELECT * FROM users WHERE id = ?", {userId}); }

Row Users::require(const QString& userId) {
    if (const auto user = find(userId)) return *user;
    throw Failure(404, "No such user");
}

QString Users::identify(const QString& anyName) {
    // A user without an e-mail has NULL there, which matches nothing but does not keep the other
    // columns from matching. A user who matches in several columns is still one row; two users who
    // share a name are two, and are refused below.
    const QList<Row> found = db_.rows("SELECT id FROM users WHERE ? IN (id, email, userName, name)", {anyName});
    if (found.isEmpty()) throw Failure(404, "nobody is called " + anyName);
    if (found.size() > 1) throw Failure(409, "several users are called " + anyName + "; give the id");
    return found.first()["id"].toString();
}

QJsonObject Users::publicRecord(const QString& userId) {
    const Row user = require(userId);
    QJsonObject record{{"_id", userId},
                       {"level", levelOf(user["experience"].toLongLong())},
                       {"boughtCues", QJsonDocument::fromJson(user["boughtCues"].toByteArray()).array()}};
    // Sent blank, so that the e-mail and linked ids stay out of what other players see; ownRecord
    // fills three of them in again.
    for (const char* field : {"email", "deviceId", "googleId", "facebookId", "gameServerIp", "port"})
        record[field] = "";
    for (const char* field : {"userName", "name", "imageUrl"}) record[field] = user[field].toString();
    // Values are held between 0 and Request::maxInt in the reply only: a larger total stays whole
    // in the table.
    for (const char* field : {"experience", "gamesPlayed", "gamesWon", "winStreak", "bestWinStreak", "currentGold",
                              "totalGold", "bet", "currentCue", "loginType"})
        record[field] = std::clamp<qint64>(user[field].toLongLong(), 0, Request::maxInt);
    return record;
}

QJsonObject Users::ownRecord(const QString& userId) {
    const Row user = require(userId);
    QJsonObject record = publicRecord(userId);
    for (const char* field : {"email", "googleId", "facebookId"}) record[field] = user[field].toString();
    return record;
}

void Users::credit(const QString& userId, qint64 coins) {
    db_.run("UPDATE users SET currentGold = currentGold + ?, totalGold = totalGold + ? WHERE id = ?",
            {coins, coins, userId});
}

QString Users::openSession(const QString& userId) {
    QString token = randomHex(sessionTokenBytes);
    db_.run("INSERT INTO sessions (tokenDigest, userId) VALUES (?, ?)", {digest(token), userId});
    // SQLite takes OFFSET only after a LIMIT, and -1 means no limit: the newest 20 sessions are
    // skipped and the rest deleted, so a 21st session removes the oldest. Those kept let
    // authenticate tell a replaced token from an unknown one.
    db_.run(R"(DELETE FROM sessions WHERE serial IN
               (SELECT serial FROM sessions WHERE userId = ? ORDER BY serial DESC LIMIT -1 OFFSET ?))",
            {userId, sessionsRemembered});
    return token;
}

QString Users::authenticate(const QString& token) {
    const auto session = db_.row(R"(SELECT userId, serial = (SELECT max(serial) FROM sessions WHERE userId = s.userId)
                                    AS isNewest FROM sessions s WHERE tokenDigest = ?)",
                                 {digest(token)});
    if (!session) throw Failure(401, "Not signed in");
    QString userId = session->value("userId").toString();
    // Comes before the check for the newest session, so that a banned or deleted user is told so
    // even on an older device.
    requireActive(userId);
    if (!session->value("isNewest").toBool())
        throw Failure(401, "Signed in on another device", ErrorType::signedInElsewhere);
    return userId;
}

QString Users::userOf(const QString& token) {
    try {
        return authenticate(token);
    } catch (const Failure&) {
        return {};
    }
}

void Users::requireActive(const QString& userId) {
    const QString state = require(userId)["state"].toString();
    if (state == "banned") throw Failure(401, "The account is banned", ErrorType::banned);
    if (state == "deleted") throw Failure(401, "The account was deleted", ErrorType::deleted);
}

} // namespace korvi::server
