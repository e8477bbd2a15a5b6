#pragma once

#include "core/Database.h"

#include <QJsonObject>

namespace korvi::server {

/// The table `users` and their sessions. Features may read and change its columns, which are named as the fields
/// of the user record: id, email, userName, name, imageUrl, experience, gamesPlayed, gamesWon, winStreak,
/// bestWinStreak, currentGold, totalGold, bet, currentCue, boughtCues (a JSON list), loginType; googleId and
/// facebookId, which hold the digest of the linked provider's id, never the id; and state, which is "active",
/// "banned" or "deleted".
class Users {
public:
    explicit Users(Database& database);

    /// Gives the new id. Without a name the user is called a guest.
    QString create(const QString& name, int loginType);
    std::vector<std::function<void(const QString& userId)>> onCreated;

    std::optional<Row> find(const QString& userId);
    /// The user's record. Throws a 404.
    Row require(const QString& userId);
    /// For operators: the id of the one user with that id, e-mail, user name or name. Throws `Failure`.
    QString identify(const QString& anyName);
    /// The API's user record without what only its owner may see. Throws a 404.
    QJsonObject publicRecord(const QString& userId);
    QJsonObject ownRecord(const QString& userId);
    /// Adds to the coins held and to the lifetime total.
    void credit(const QString& userId, qint64 coins);

    /// Gives the token of a new session, which replaces the user's earlier ones.
    QString openSession(const QString& userId);
    /// The session's user. Throws a 401 whose type says why the token does not hold.
    QString authenticate(const QString& token);
    /// The session's user, or the empty text.
    QString userOf(const QString& token);
    /// Throws a 401 when the user is banned or deleted.
    void requireActive(const QString& userId);

private:
    Database& db_;
};

} // namespace korvi::server
