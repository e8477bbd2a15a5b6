#include "core/Server.h"
#include "features/AccountFields.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace korvi::server {
namespace {

Reply getUser(Server& server, const Request& request) {
    const QString& userId = request.parameters[0];
    return Reply::ok(userId == request.userId ? server.users.ownRecord(userId) : server.users.publicRecord(userId));
}

/// A field that is left out keeps its value.
Reply updateUser(Server& server, const Request& request) {
    if (request.json.isEmpty()) throw Failure(400, "Nothing to change");
    const Row stored = server.users.require(request.userId);
    const auto sent = [&](const char* name) {
        if (!request.json.contains(name)) return stored[name].toLongLong();
        using Limits = std::numeric_limits<qint64>;
        return std::clamp<qint64>(request.integer(name, Limits::min(), Limits::max()), 0, Request::maxInt);
    };
    // The opponent's game shows this cue, so it must be one that the player has bought.
    const QJsonArray owned = QJsonDocument::fromJson(stored["boughtCues"].toByteArray()).array();
    if (request.json.contains("currentCue") && !owned.contains(QJsonValue(sent("currentCue"))))
        throw Failure(403, "You do not own this cue");
    server.db.run(
        R"(UPDATE users SET name = coalesce(nullif(?, ''), name), imageUrl = coalesce(nullif(?, ''), imageUrl),
                     currentGold = ?, totalGold = max(totalGold, ?), currentCue = ? WHERE id = ?)",
        {field::name(request), field::imageUrl(request), sent("currentGold"), sent("totalGold"), sent("currentCue"),
         request.userId});
    // At a rematch the game sends the counts it had before the match, which must not undo that match's result.
    server.db.run(R"(UPDATE users SET experience = max(experience, ?), gamesPlayed = ?, gamesWon = ?, winStreak = ?,
                     bestWinStreak = max(bestWinStreak, ?) WHERE id = ? AND gamesPlayed <= ?)",
                  {sent("experience"), sent("gamesPlayed"), sent("gamesWon"), sent("winStreak"), sent("winStreak"),
                   request.userId, sent("gamesPlayed")});
    return Reply::ok();
}

} // namespace

void addProfiles(Server& server) {
    // Older servers kept any cue that was sent, which the game sends back with every change of the account.
    server.db.run(R"(UPDATE users SET currentCue = 0 WHERE currentCue NOT IN
                     (SELECT value FROM json_each(iif(json_valid(boughtCues), boughtCues, '[]'))))");
    server.route("GET", "/v1/user/{}", std::bind_front(getUser, std::ref(server)));
    server.route("PUT", "/v1/user", std::bind_front(updateUser, std::ref(server)));
}

} // namespace korvi::server
