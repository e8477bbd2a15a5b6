#include "core/Server.h"
#include "features/AccountFields.h"
#include "features/CoinBooks.h"
#include "features/MatchResults.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace korvi::server {
namespace {

Reply getUser(Server& server, const Request& request) {
    const QString& userId = request.parameters[0];
    return Reply::ok(userId == request.userId ? server.service<CoinBooks>().ownRecord(userId, request)
                                              : server.users.publicRecord(userId));
}

struct Coins {
    qint64 current;
    qint64 total;
};

/// What the update leaves the coins at: the stored ones moved by the game's own count, or, from a game that keeps no
/// count, the ones that it states.
Coins coinsAfter(Server& server, const Request& request, const Row& stored, const auto& sent) {
    if (!CoinBooks::counts(request)) return {sent("currentGold"), sent("totalGold")};
    const qint64 change = server.service<CoinBooks>().change(request.userId, request);
    const qint64 current = stored["currentGold"].toLongLong();
    return {std::clamp<qint64>(current + change, 0, Request::maxInt),
            std::min(stored["totalGold"].toLongLong() + std::max<qint64>(change, 0), Request::maxInt)};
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
    const Coins coins = coinsAfter(server, request, stored, sent);
    server.db.run(
        R"(UPDATE users SET name = coalesce(nullif(?, ''), name), imageUrl = coalesce(nullif(?, ''), imageUrl),
                     currentGold = ?, totalGold = max(totalGold, ?), currentCue = ? WHERE id = ?)",
        {field::name(request), field::imageUrl(request), coins.current, coins.total, sent("currentCue"),
         request.userId});
    // At a rematch the game sends the counts it had before the match, which must not undo that match's result.
    server.db.run(R"(UPDATE users SET experience = max(experience, ?), gamesPlayed = ?, gamesWon = ?, winStreak = ?,
                     bestWinStreak = max(bestWinStreak, ?) WHERE id = ? AND gamesPlayed <= ?)",
                  {sent("experience"), sent("gamesPlayed"), sent("gamesWon"), sent("winStreak"), sent("winStreak"),
                   request.userId, sent("gamesPlayed")});
    // The stake of the match that the game sits down to, which the server then holds for that seat.
    if (const QString match = request.optionalText("stakeFor"); !match.isEmpty())
        server.service<MatchResults>().pay(request.userId, match);
    return Reply::ok(server.service<CoinBooks>().ownRecord(request.userId, request));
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
