/*
 * Translates the game's tournament requests into calls on League, which holds the state; nothing
 * is kept here. Some paths carry a game mode and others a tournament id, both as the first
 * parameter. Where the mode is looked at, only one of them has tournaments, and the rest get an
 * empty list and not an error. The handlers refer to the League service, so it has to outlive the
 * routes.
 */
#include "features/League.h"

namespace korvi::server {
namespace {

constexpr int proMode = 2;
constexpr int lastMode = 3;
constexpr const char* rules = "Win matches to earn points. The three best players take the prizes.";

// Modes are read within 0 to 3; 2 gives true, while 0, 1 and 3 give false.
bool asksForPro(const Request& request) { return request.integerParameter(0, 0, lastMode) == proMode; }

Reply joined(League& league, const Request& request) {
    // Read once, so that the entry checked and the id in the reply belong to the same tournament.
    const QString running = league.runningId();
    if (!asksForPro(request) || !league.hasJoined(running, request.userId)) return Reply::ok(QJsonArray());
    return Reply::ok(QJsonArray{QJsonObject{{"status", 1}, {"tournamentId", running}}});
}

Reply startMatch(League& league, const Request& request) {
    // A caller may only announce a match that lists the caller. A missing "players" reads as an
    // empty array and so ends in the 403 too.
    if (!request.json["players"].toArray().contains(request.userId)) throw Failure(403, "Not a player of that match");
    league.matchStarted(request.text("roomId"));
    return Reply::ok();
}

Reply finalResult(League& league, const Request& request) {
    const QString& tournament = request.parameters[0];
    // This test comes first: a running tournament gives 409 even to a user who never joined it.
    if (tournament == league.runningId()) throw Failure(409, "That tournament is still running");
    if (!league.hasJoined(tournament, request.userId)) throw Failure(404, "No such entry");
    return Reply::ok(league.standing(tournament, request.userId));
}

} // namespace

void addTournaments(Server& server) {
    League& league = server.service<League>();
    server.route("GET", "/v1/game/getTournamentDetails/{}", [&league](const Request& request) {
        return Reply::ok(asksForPro(request) ? QJsonArray{league.details()} : QJsonArray());
    });
    // The mode in the path is not read; the same rule text goes out for each.
    server.route("GET", "/v1/game/getGameRules/{}", [&league](const Request&) {
        return Reply::ok(QJsonObject{{"_id", league.runningId()}, {"gameRule", rules}});
    });
    server.route("GET", "/v1/game/usersTournament/{}", std::bind_front(joined, std::ref(league)));
    server.route("POST", "/v1/game/joinTournament", [&league](const Request& request) {
        // Joining comes before the details are read, so the reply describes the tournament after
        // the entry.
        league.join(request.text("tournamentId"), request.userId);
        return Reply::ok(QJsonArray{league.details()});
    });
    server.route("GET", "/v1/game/checkUserCanPlay/{}", [&league](const Request& request) {
        return Reply::ok(league.limits(request.parameters[0], request.userId));
    });
    server.route("POST", "/v1/tournament/startMatch", std::bind_front(startMatch, std::ref(league)));
    server.route("GET", "/v1/tournament/leaderBoard/{}", [&league](const Request& request) {
        const QString& tournament = request.parameters[0];
        // The caller's own standing goes beside the list, under "userData".
        return Reply::ok(league.leaderboard(tournament), {{"userData", league.standing(tournament, request.userId)}});
    });
    server.route("GET", "/v1/tournament/userDetailAfterEnd/{}", std::bind_front(finalResult, std::ref(league)));

    server.command("end-tournament", "End the running tournament, pay its prizes and begin the next.",
                   [&league](const QStringList&) {
                       league.endNow();
                       return QString();
                   });
}

} // namespace korvi::server
