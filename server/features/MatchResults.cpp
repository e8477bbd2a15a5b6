#include "features/MatchResults.h"

namespace korvi::server {
namespace {

constexpr int feeStep = 1000; // coins, from one theme to the next
constexpr int winExperience = 25;
constexpr int winExperiencePerTheme = 5;
constexpr int lossExperience = 5;              // none for leaving
constexpr qint64 roomLifetime = 7 * 24 * 3600; // seconds; a room is played in for far less

/// One line of the server's log for each coin that a match moves, so that an account's coins can be followed.
template <typename... Args>
void ledger(const char* format, const Args&... args) {
    qInfo("coins: %s", qUtf8Printable(QString(format).arg(QVariant(args).toString()...)));
}

} // namespace

int MatchTerms::fee() const { return mode == GameMode::Tournament ? 0 : feeStep * (theme + 1); }

MatchResults::MatchResults(Server& server) : server_(server), db_(server.db) {
    // Two rows a match: one for each player's seat, with the stake that the server holds for it.
    db_.run(R"(CREATE TABLE IF NOT EXISTS matchSeats (player TEXT, opponent TEXT, roomId TEXT NOT NULL,
               mode INTEGER NOT NULL, theme INTEGER NOT NULL, seated INTEGER NOT NULL, PRIMARY KEY (player, opponent)))");
    for (const char* column : {"paid", "master", "gone", "met"}) // a data folder of an earlier version lacks them
        if (!db_.value("SELECT 1 FROM pragma_table_info('matchSeats') WHERE name = ?", {column}).isValid())
            db_.run(QString("ALTER TABLE matchSeats ADD COLUMN %1 INTEGER NOT NULL DEFAULT 0").arg(column));
    db_.run(R"(CREATE TABLE IF NOT EXISTS matchRooms (roomId TEXT PRIMARY KEY, mode INTEGER NOT NULL,
               theme INTEGER NOT NULL, givenAt INTEGER NOT NULL))");
    // Who was given each room by a search, which outlasts the seat that a next search replaces.
    db_.run("CREATE TABLE IF NOT EXISTS roomSearchers (roomId TEXT, player TEXT, PRIMARY KEY (roomId, player))");
}

void MatchResults::expect(const MatchTerms& terms) {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    db_.run("DELETE FROM matchRooms WHERE givenAt < ?", {now - roomLifetime});
    db_.run("DELETE FROM roomSearchers WHERE roomId NOT IN (SELECT roomId FROM matchRooms)");
    db_.run("INSERT OR REPLACE INTO matchRooms VALUES (?, ?, ?, ?)",
            {terms.roomId, static_cast<int>(terms.mode), terms.theme, now});
}

std::optional<MatchTerms> MatchResults::termsOf(const QString& roomId) {
    const auto room = db_.row("SELECT mode, theme FROM matchRooms WHERE roomId = ?", {roomId});
    if (!room) return std::nullopt;
    return MatchTerms{roomId, static_cast<GameMode>(room->value("mode").toInt()), room->value("theme").toInt()};
}

void MatchResults::open(const QString& first, const QString& second, const MatchTerms& terms) {
    const bool againstComputer = second == computerId;
    if (againstComputer) db_.run("INSERT OR IGNORE INTO roomSearchers VALUES (?, ?)", {terms.roomId, first});
    for (const auto& [player, opponent] : {std::pair(first, second), std::pair(second, first)}) {
        // The computer pays nothing, and faces each of the two searchers of a room on a seat of its own.
        const qint64 paid = player == computerId ? 0 : moveIn(player, opponent, terms);
        db_.run(R"(INSERT OR REPLACE INTO matchSeats (player, opponent, roomId, mode, theme, seated, paid, master)
                   VALUES (?, ?, ?, ?, ?, ?, ?, ?))",
                {player, opponent, terms.roomId, static_cast<int>(terms.mode), terms.theme, againstComputer, paid,
                 player == first});
    }
}

qint64 MatchResults::moveIn(const QString& player, const QString& opponent, const MatchTerms& terms) {
    // A stake paid in the room before (while the computer held the seat, or for a match that was never reported) is
    // held for this match; a seat against the computer was not left empty after all.
    const qint64 paid =
        db_.value("SELECT max(paid) FROM matchSeats WHERE player = ? AND roomId = ?", {player, terms.roomId})
            .toLongLong();
    db_.run("DELETE FROM matchSeats WHERE player = ? AND roomId = ?", {player, terms.roomId});
    const bool againstComputer = opponent == computerId;
    // The player's earlier seats that hold a stake. One that its search gave it, on which a person then met it,
    // holds the stake of a match that never began (the other went before either table did). One that no person met
    // was paid for at a table against the computer, which the player left unreported (its game died): lost by leaving,
    // as the leave button would have it. A match with a person that the two did not both sit down to was none: its
    // stake comes back. One that both sat down to and nobody reported (both left it or lost the link) is forfeit once
    // a new match of the two replaces it, and is left for its report until then.
    for (const Row& seat : db_.rows("SELECT * FROM matchSeats WHERE player = ? AND paid > 0", {player})) {
        const qint64 stake = seat["paid"].toLongLong();
        const QString room = seat["roomId"].toString();
        const QString other = seat["opponent"].toString();
        const bool bothSat =
            seat["seated"].toBool() &&
            db_.value("SELECT seated FROM matchSeats WHERE player = ? AND opponent = ?", {other, player}).toBool();
        if (other == computerId && !seat["met"].toBool()) {
            const MatchTerms left{room, static_cast<GameMode>(seat["mode"].toInt()), seat["theme"].toInt()};
            settle({left, computerId, player, /*byLeaving=*/true}, stake + left.fee());
        } else if (other == computerId || !bothSat) {
            giveBack(player, other);
        } else if (other == opponent) {
            ledger("%1's seat in room %2 dropped holding %3", player, room, stake);
        }
    }
    if (!againstComputer) close(player, computerId);
    return paid;
}

void MatchResults::met(const QString& roomId, const QString& first, const QString& second) {
    db_.run("UPDATE matchSeats SET met = 1 WHERE roomId = ? AND opponent = ? AND player IN (?, ?)",
            {roomId, computerId, first, second});
}

void MatchResults::pay(const QString& player, const QString& roomId) {
    const auto seat =
        db_.row("SELECT * FROM matchSeats WHERE player = ? AND roomId = ? AND paid = 0", {player, roomId});
    if (!seat) return;
    const MatchTerms terms{roomId, static_cast<GameMode>(seat->value("mode").toInt()), seat->value("theme").toInt()};
    const Row user = server_.users.require(player);
    if (terms.fee() == 0 || user["currentGold"].toLongLong() < terms.fee()) return;
    db_.run("UPDATE users SET currentGold = currentGold - ? WHERE id = ?", {terms.fee(), player});
    db_.run("UPDATE matchSeats SET paid = ? WHERE player = ? AND opponent = ?",
            {terms.fee(), player, seat->value("opponent")});
    ledger("%1 paid %2 for room %3", player, terms.fee(), roomId);
}

void MatchResults::seat(const QString& player, const QString& opponent) {
    db_.run("UPDATE matchSeats SET seated = 1 WHERE player = ? AND opponent = ?", {player, opponent});
}

void MatchResults::left(const QString& player, const QString& roomId) {
    db_.run("UPDATE matchSeats SET gone = 1 WHERE player = ? AND roomId = ?", {player, roomId});
}

void MatchResults::close(const QString& first, const QString& second) {
    db_.run("DELETE FROM matchSeats WHERE (player, opponent) IN (VALUES (?, ?), (?, ?))",
            {first, second, second, first});
}

bool MatchResults::report(const QString& reporter, const QString& winner, const QString& loser, bool byLeaving) {
    if (reporter != winner && reporter != loser) return false;
    const QString& other = reporter == winner ? loser : winner;
    const auto mine = db_.row("SELECT * FROM matchSeats WHERE player = ? AND opponent = ?", {reporter, other});
    if (!mine) return byLeaving && giveBackUnbegun(reporter, other);
    const auto theirs = db_.row("SELECT * FROM matchSeats WHERE player = ? AND opponent = ?", {other, reporter});
    const MatchTerms terms{mine->value("roomId").toString(), static_cast<GameMode>(mine->value("mode").toInt()),
                           mine->value("theme").toInt()};
    const bool otherSeated = theirs && theirs->value("seated").toBool();
    if (mine->value("seated").toBool() && otherSeated) {
        // The master's word, or a player's own loss; the other's once the master has gone without a counted report.
        const bool mayTell = mine->value("master").toBool() || reporter == loser ||
                             (theirs->value("master").toBool() && theirs->value("gone").toBool());
        if (!mayTell) return false;
        const qint64 pot = collect(winner, loser, terms.fee()) + collect(loser, winner, terms.fee());
        close(winner, loser);
        settle({terms, winner, loser, byLeaving}, pot);
        return true;
    }
    // A match is played once both have reached the table; before that each gets back what the server holds for it.
    // One who went before sitting down (a game that died on the way to the table) will not report, so it is given
    // back now: the seat would otherwise be replaced by the next match of the two, and its stake with it.
    giveBack(reporter, other);
    if (otherSeated || (theirs && theirs->value("gone").toBool())) giveBack(other, reporter);
    return true;
}

// The server opens a match when its first table begins. Until then the two hold the seats that their search gave
// them, against the computer in one room, and a stake paid on the way to the table is held there. While the other is
// still in the room its seat is left alone, and the reporter's stays, emptied, for the other's report to find; once
// both have had their stakes back the two seats close, so that a stake that lands later finds none. One who has
// searched again since has gone, and its stake came back with the seat that the search replaced.
bool MatchResults::giveBackUnbegun(const QString& reporter, const QString& other) {
    const QVariant room =
        db_.value("SELECT roomId FROM matchSeats WHERE player = ? AND opponent = ?", {reporter, computerId});
    if (!room.isValid() ||
        !db_.value("SELECT 1 FROM roomSearchers WHERE roomId = ? AND player = ?", {room, other}).isValid())
        return false;
    const auto theirs = db_.row("SELECT gone FROM matchSeats WHERE player = ? AND opponent = ? AND roomId = ?",
                                {other, computerId, room});
    const bool otherHasGone = !theirs || theirs->value("gone").toBool();
    for (const QString& player : {reporter, other}) {
        if (player == other && !(theirs && otherHasGone)) continue;
        refund(player, computerId);
        if (otherHasGone) close(player, computerId);
    }
    return true;
}

bool MatchResults::isPlayed(const QString& reporter, const QString& winner, const QString& loser) {
    const QString& other = reporter == winner ? loser : winner;
    return db_.value(R"(SELECT count(*) FROM matchSeats WHERE seated = 1 AND (player, opponent) IN (VALUES (?, ?),
                        (?, ?)))",
                     {reporter, other, other, reporter})
               .toInt() == 2;
}

void MatchResults::refund(const QString& player, const QString& opponent) {
    const qint64 paid =
        db_.value("SELECT paid FROM matchSeats WHERE player = ? AND opponent = ?", {player, opponent}).toLongLong();
    db_.run("UPDATE matchSeats SET paid = 0 WHERE player = ? AND opponent = ?", {player, opponent});
    db_.run("UPDATE users SET currentGold = currentGold + ? WHERE id = ?", {paid, player});
    if (paid > 0) ledger("%1 given back %2", player, paid);
}

void MatchResults::giveBack(const QString& player, const QString& opponent) {
    refund(player, opponent);
    db_.run("DELETE FROM matchSeats WHERE player = ? AND opponent = ?", {player, opponent});
}

qint64 MatchResults::collect(const QString& player, const QString& opponent, int stake) {
    if (player == computerId) return stake;
    const qint64 paid =
        db_.value("SELECT paid FROM matchSeats WHERE player = ? AND opponent = ?", {player, opponent}).toLongLong();
    if (paid > 0) return paid;
    // A stake that never reached the server is owed all the same once the match has been played.
    const qint64 owed = std::min<qint64>(stake, server_.users.require(player)["currentGold"].toLongLong());
    db_.run("UPDATE users SET currentGold = currentGold - ? WHERE id = ?", {owed, player});
    ledger("%1 owed %2 at settlement", player, owed);
    return owed;
}

void MatchResults::settle(const MatchResult& result, qint64 pot) {
    ledger("%1 won %2 from %3 in room %4", result.winner, pot, result.loser, result.terms.roomId);
    if (result.winner != computerId) server_.users.credit(result.winner, pot);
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
        const QString winner = request.optionalText("playerWon");
        const QString loser = request.optionalText("playerLose");
        const bool played = results.isPlayed(request.userId, winner, loser);
        const bool byLeaving = request.json["gameEndByLeaving"].toBool();
        const bool counted = results.report(request.userId, winner, loser, byLeaving);
        ledger("%1 reported %2 beat %3%4: %5", request.userId, winner, loser, byLeaving ? " by leaving" : "",
               counted ? (played ? "settled" : "stakes back") : "ignored");
        // Whether the report settled a match, rather than giving stakes back, is for the result screen.
        return Reply::ok(QJsonObject{{"counted", counted}, {"played", counted && played}});
    });
}

} // namespace korvi::server
