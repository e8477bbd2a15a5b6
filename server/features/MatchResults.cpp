#include "features/MatchResults.h"

namespace korvi::server {
namespace {

constexpr int feeStep = 1000; // coins, from one theme to the next
constexpr int winExperience = 25;
constexpr int winExperiencePerTheme = 5;
constexpr int lossExperience = 5; // none for leaving

} // namespace

int MatchTerms::fee() const { return mode == GameMode::Tournament ? 0 : feeStep * (theme + 1); }

MatchResults::MatchResults(Server& server) : server_(server), db_(server.db) {
    // Two rows a match: one for each player's seat.
    db_.run(R"(CREATE TABLE IF NOT EXISTS matchSeats (player TEXT, opponent TEXT, roomId TEXT NOT NULL,
               mode INTEGER NOT NULL, theme INTEGER NOT NULL, seated INTEGER NOT NULL, PRIMARY KEY (player, opponent)))");
}

void MatchResults::open(const QString& first, const QString& second, const MatchTerms& terms) {
    const bool againstComputer = second == computerId;
    for (const auto& [player, opponent] : {std::pair(first, second), std::pair(second, first)}) {
        if (!againstComputer) close(player, computerId); // the seat was not left empty after all
        db_.run("INSERT OR REPLACE INTO matchSeats VALUES (?, ?, ?, ?, ?, ?)",
                {player, opponent, terms.roomId, static_cast<int>(terms.mode), terms.theme, againstComputer});
    }
}

void MatchResults::seat(const QString& player, const QString& opponent) {
    db_.run("UPDATE matchSeats SET seated = 1 WHERE player = ? AND opponent = ?", {player, opponent});
}

void MatchResults::close(const QString& first, const QString& second) {
    db_.run("DELETE FROM matchSeats WHERE (player, opponent) IN (VALUES (?, ?), (?, ?))",
            {first, second, second, first});
}

bool MatchResults::report(const QString& reporter, const QString& winner, const QString& loser, bool byLeaving) {
    if (reporter != winner && reporter != loser) return false;
    const QString& other = reporter == winner ? loser : winner;
    const auto mine = db_.row("SELECT * FROM matchSeats WHERE player = ? AND opponent = ?", {reporter, other});
    if (!mine) return false;
    const auto theirs = db_.row("SELECT seated FROM matchSeats WHERE player = ? AND opponent = ?", {other, reporter});
    const MatchTerms terms{mine->value("roomId").toString(), static_cast<GameMode>(mine->value("mode").toInt()),
                           mine->value("theme").toInt()};
    const bool otherSeated = theirs && theirs->value("seated").toBool();
    if (mine->value("seated").toBool() && otherSeated) {
        close(winner, loser);
        settle({terms, winner, loser, byLeaving});
        return true;
    }
    // A match is played once both have reached the table; before that each gets the own stake back, whoever reports.
    // One who has not sat down may not have paid yet, so its seat waits for its own report.
    giveBack(reporter, other, terms.fee());
    if (otherSeated) giveBack(other, reporter, terms.fee());
    return true;
}

void MatchResults::giveBack(const QString& player, const QString& opponent, int stake) {
    db_.run("DELETE FROM matchSeats WHERE player = ? AND opponent = ?", {player, opponent});
    if (player != computerId) server_.users.credit(player, stake);
}

void MatchResults::settle(const MatchResult& result) {
    if (result.winner != computerId) server_.users.credit(result.winner, 2 * qint64{result.terms.fee()});
    db_.run(R"(UPDATE users SET experience = min(experience + ?, ?), gamesPlayed = gamesPlayed + 1,
               gamesWon = gamesWon + 1, winStreak = winStreak + 1, bestWinStreak = max(bestWinStreak, winStreak + 1)
               WHERE id = ?)",
            {winExperience + winExperiencePerTheme * result.terms.theme, Request::maxInt, result.winner});
    db_.run(R"(UPDATE users SET experience = min(experience + ?, ?), gamesPlayed = gamesPlayed + 1, winStreak = 0
               WHERE id = ?)",
            {result.byLeaving ? 0 : lossExperience, Request::maxInt, result.loser});
    for (const auto& listener : onSettled) listener(result);
}

void addMatchResults(Server& server) {
    MatchResults& results = server.service<MatchResults>();
    server.route("PUT", "/v1/game/endgame", [&results](const Request& request) {
        const bool counted =
            results.report(request.userId, request.optionalText("playerWon"), request.optionalText("playerLose"),
                           request.json["gameEndByLeaving"].toBool());
        return Reply::ok(QJsonObject{{"counted", counted}});
    });
}

} // namespace korvi::server
