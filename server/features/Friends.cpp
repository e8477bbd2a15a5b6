/*
 * Serves friend lists, player search and the challenges between friends. A challenge is a row for
 * an ordered pair, challenger and target, and is read through the view openChallenges, so that an
 * expired one counts as absent. Accepting it consumes the row, registers a new room with
 * MatchResults and pushes that room to the challenger. Every list of players goes out through
 * listOf, in one common shape.
 */
#include "core/Secrets.h"
#include "features/MatchResults.h"
#include "features/Push.h"

namespace korvi::server {
namespace {

constexpr int lastTheme = 4;
constexpr int lastRegion = 12;
constexpr int friendMatchMode = 3;
constexpr int mostHits = 50;
// 86,400 seconds, added to unixepoch() when a challenge is stored.
constexpr qint64 challengeLifetime = qint64{24} * 60 * 60; // seconds

/// Friend lists and challenges. A list is its owner's alone: adding somebody changes nothing for that player.
class Friends {
public:
    explicit Friends(Server& server)
        : server_(server), db_(server.db), users_(server.users), push_(server.service<Push>()) {
        db_.run("CREATE TABLE IF NOT EXISTS friends (userId TEXT, friendId TEXT, PRIMARY KEY (userId, friendId))");
        db_.run(R"(CREATE TABLE IF NOT EXISTS challenges (challengerId TEXT, targetId TEXT,
            themeIndex INTEGER NOT NULL, expiresAt INTEGER NOT NULL, PRIMARY KEY (challengerId, targetId)))");
        // Expired rows may stay in the table, since readers go through this view. It also hides
        // the challenges of an account that is no longer active, and shows them again if the
        // account becomes active before they expire.
        db_.run(R"(CREATE VIEW IF NOT EXISTS openChallenges AS SELECT challenges.* FROM challenges
            JOIN users ON id = challengerId WHERE state = 'active' AND expiresAt > unixepoch())");
    }

    Reply add(const Request& request) {
        const QString friendId = request.text("friendId");
        // Adding oneself gets the same answer as adding an unknown or inactive player.
        if (friendId == request.userId || !db_.row("SELECT 1 FROM users WHERE id = ? AND state = 'active'", {friendId}))
            return Reply::refused(404, "No such player");
        // Adding a friend twice succeeds and keeps the first row, and with it the friend's place
        // in the list.
        db_.run("INSERT OR IGNORE INTO friends VALUES (?, ?)", {request.userId, friendId});
        return Reply::ok();
    }

    Reply remove(const Request& request) {
        db_.run("DELETE FROM friends WHERE userId = ? AND friendId = ?", {request.userId, request.parameters[0]});
        // Withdraws the challenge this user sent to the removed friend. One sent the other way
        // stays open.
        withdraw(request.userId, request.parameters[0]);
        return Reply::ok();
    }

    /// By part of the name or user name, or by the whole e-mail address; whole matches first.
    Reply search(const Request& request) {
        const QString text = request.text("search");
        // instr takes the text literally, so % and _ are no wildcards here. The IN test yields 1
        // for a whole name or user name and 0 otherwise, which is why DESC puts whole matches
        // first; the name then orders each group.
        const QList<Row> hits = db_.rows(R"(SELECT users.* FROM users, (SELECT lower(?) AS text)
            WHERE id != ? AND state = 'active' AND (instr(lower(name), text) OR instr(userName, text) OR email = text)
            ORDER BY text IN (lower(name), userName) DESC, name LIMIT ?)",
                                         {text, request.userId, mostHits});
        return hits.isEmpty() ? Reply::refused(404, "No users found") : listOf(hits, request);
    }

    Reply list(const Request& request) {
        // The rowid keeps the order in which the friends were added. Inactive accounts are left
        // out but keep their row, so they return to the list if they become active again.
        return listOf(db_.rows(R"(SELECT users.* FROM friends JOIN users ON id = friendId
                                  WHERE userId = ? AND state = 'active' ORDER BY friends.rowid)",
                               {request.userId}),
                      request);
    }

    Reply challenges(const Request& request) {
        // Every challenge lasts equally long, so the one closest to expiry, listed first, is also
        // the oldest. The added themeIndex column reaches the reply through listOf.
        return listOf(db_.rows(R"(SELECT users.*, themeIndex FROM openChallenges JOIN users ON id = challengerId
                                  WHERE targetId = ? ORDER BY expiresAt)",
                               {request.userId}),
                      request);
    }

    Reply challenge(const Request& request) {
        const QString friendId = request.text("friendId");
        const auto theme = static_cast<int>(request.integer("themeIndex", 0, lastTheme));
        // The target has to be on the challenger's list; the challenger need not be on the
        // target's.
        if (!db_.row("SELECT 1 FROM friends WHERE userId = ? AND friendId = ?", {request.userId, friendId}))
            return Reply::refused(403, "Only a friend can be challenged");
        // If the friend has already challenged this user, that challenge is returned with its own
        // theme, and nothing is stored or pushed. The caller can then accept it instead of the two
        // challenging each other.
        if (const auto theirs = themeOf(friendId, request.userId))
            return Reply::ok(QJsonObject{{"alreadyChallenged", true}, {"bet", *theirs}, {"challengerId", friendId}});

        // The pair is the primary key, so challenging again overwrites the theme and starts the 24
        // hours anew.
        db_.run("REPLACE INTO challenges VALUES (?, ?, ?, unixepoch() + ?)",
                {request.userId, friendId, theme, challengeLifetime});
        push_.toUser(friendId, messageFrom(request.userId, PushType::Challenged, "has challenged you", theme));
        return Reply::ok(QJsonObject{{"alreadyChallenged", false}, {"bet", theme}, {"challengerId", request.userId}});
    }

    Reply accept(const Request& request) {
        const QString challengerId = request.text("challengerId");
        const qint64 region = request.integer("cloudRegion", 0, lastRegion);
        // The theme must be read before the row is deleted. With the row gone, accepting a second
        // time ends in the 404 and opens no second room.
        const auto theme = themeOf(challengerId, request.userId);
        if (!theme) return Reply::refused(404, "No such challenge");
        withdraw(challengerId, request.userId);

        const QString roomId = newId();
        // The room's terms are registered before either player learns its id, so they are known by
        // the time a match in it can be reported.
        server_.service<MatchResults>().expect({roomId, GameMode::Friends, *theme});
        PushMessage message =
            messageFrom(request.userId, PushType::ChallengeAccepted, "has accepted your challenge", *theme);
        // The challenger gets room and region by push, as text, while the accepting player gets
        // them in the reply, with the region as a number.
        message.data["roomId"] = roomId;
        message.data["cloudRegion"] = QString::number(region);
        push_.toUser(challengerId, message);
        return Reply::ok(QJsonObject{{"roomId", roomId},
                                     {"mode", friendMatchMode},
                                     {"themeIndex", *theme},
                                     {"cloudRegion", region},
                                     {"users", QJsonArray{challengerId, request.userId}}});
    }

    Reply decline(const Request& request) {
        // Declining a challenge that is gone also succeeds, and the challenger is not told.
        withdraw(request.text("challengerId"), request.userId);
        return Reply::ok();
    }

private:
    // The optional tells theme 0, a valid theme, from having no open challenge.
    std::optional<int> themeOf(const QString& challengerId, const QString& targetId) {
        const QVariant theme = db_.value(
            "SELECT themeIndex FROM openChallenges WHERE challengerId = ? AND targetId = ?", {challengerId, targetId});
        return theme.isValid() ? std::optional(theme.toInt()) : std::nullopt;
    }

    void withdraw(const QString& challengerId, const QString& targetId) {
        db_.run("DELETE FROM challenges WHERE challengerId = ? AND targetId = ?", {challengerId, targetId});
    }

    // Here isChallenged means that the requesting user has an open challenge to the listed player,
    // not the reverse; it takes one query per entry. The e-mail address goes out empty even when
    // the search matched on it.
    Reply listOf(const QList<Row>& users, const Request& request) {
        QJsonArray list;
        for (const Row& user : users) {
            const QString id = user["id"].toString();
            QJsonObject entry{{"_id", id},
                              {"email", ""},
                              {"isChallenged", themeOf(request.userId, id).has_value()},
                              {"region", ""},
                              {"port", 0}};
            // Fields that a row lacks are skipped: challenges selects a themeIndex along with the
            // user, for example.
            for (const char* field : {"experience", "name", "imageUrl", "userName", "themeIndex"})
                if (user.contains(field)) entry[field] = QJsonValue::fromVariant(user[field]);
            list.append(entry);
        }
        return Reply::ok(list);
    }

    // The sender must be an existing user, as the result of find is dereferenced directly; both
    // callers pass the requesting user. The theme goes into the data as text.
    PushMessage messageFrom(const QString& senderId, PushType type, const QString& deed, int theme) {
        const Row sender = *users_.find(senderId);
        PushMessage message{
            type, sender["name"].toString() + ' ' + deed, {{"_id", senderId}, {"themeIndex", QString::number(theme)}}};
        for (const char* field : {"name", "userName", "imageUrl"}) message.data[field] = sender[field].toString();
        return message;
    }

    Server& server_;
    Database& db_;
    Users& users_;
    Push& push_;
};

} // namespace

void addFriends(Server& server) {
    // All routes share the one service instance, bound by pointer, so it has to live as long as
    // they do. The {} in the remove route arrives as parameters[0].
    Friends* friends = &server.service<Friends>();
    server.route("POST", "/v1/friend/add", std::bind_front(&Friends::add, friends));
    server.route("DELETE", "/v1/friend/remove/{}", std::bind_front(&Friends::remove, friends));
    server.route("POST", "/v1/friend/search", std::bind_front(&Friends::search, friends));
    server.route("GET", "/v1/friend/list", std::bind_front(&Friends::list, friends));
    server.route("GET", "/v1/friend/challenges", std::bind_front(&Friends::challenges, friends));
    server.route("POST", "/v1/friend/challenge", std::bind_front(&Friends::challenge, friends));
    server.route("POST", "/v1/friend/accept", std::bind_front(&Friends::accept, friends));
    server.route("POST", "/v1/friend/decline", std::bind_front(&Friends::decline, friends));
}

} // namespace korvi::server
