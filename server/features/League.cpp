/*
 * Runs the tournaments one after another and keeps their entries, points and prizes. runningId is
 * the gate: it closes a tournament that is overdue, makes sure that one is running and returns its
 * id. matchStarted ties a room to the tournament of that moment; when MatchResults settles the
 * match, score looks the room up and addGame books points for each player who has joined and has
 * games left. endNow ranks the entries, pays the prizes and begins the next tournament.
 */
#include "features/League.h"

#include "core/Secrets.h"
#include "features/Push.h"

#include <QDateTime>

namespace korvi::server {
namespace {

// Times here are in milliseconds since the epoch, unlike the seconds used for challenges.
constexpr qint64 day = qint64{24} * 60 * 60 * 1000; // milliseconds
constexpr qint64 duration = 7 * day;
constexpr int gamesADay = 10;
constexpr int gamesInAll = 50;
constexpr int winPoints = 100;
constexpr int pointsOnWinByLeaving = 50;
// Added, not taken: a loser who plays to the end gains these points, while one who leaves loses
// leavingPenalty.
constexpr int losePoints = 20;
constexpr int leavingPenalty = 20;
// By place, the winner's first; the length of the array sets how many places are paid.
constexpr std::array prizes{50'000, 30'000, 20'000};
constexpr qsizetype listedEntries = 10'000;

qint64 now() { return QDateTime::currentMSecsSinceEpoch(); }
QString timeText(qint64 time) { return QDateTime::fromMSecsSinceEpoch(time, Qt::UTC).toString(Qt::ISODateWithMs); }

// Fields missing from the row come out as empty text or 0, which standing relies on for a player
// without a rank.
QJsonObject entryRecord(const Row& entry, qsizetype rank) {
    return {{"UserID", entry["userId"].toString()},   {"rank", rank},
            {"userName", entry["name"].toString()},   {"imageUrl", entry["imageUrl"].toString()},
            {"points", entry["points"].toLongLong()}, {"reward", entry["reward"].toInt()}};
}

} // namespace

League::League(Server& server) : server_(server), db_(server.db) {
    db_.run("CREATE TABLE IF NOT EXISTS tournaments (id TEXT PRIMARY KEY, startTime INTEGER NOT NULL, "
            "endTime INTEGER NOT NULL, ended INTEGER NOT NULL DEFAULT 0)");
    db_.run("CREATE TABLE IF NOT EXISTS tournamentEntries (tournament TEXT, userId TEXT, points INTEGER NOT NULL "
            "DEFAULT 0, "
            "lastGame INTEGER, reward INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (tournament, userId))");
    db_.run("CREATE TABLE IF NOT EXISTS tournamentGames (tournament TEXT, userId TEXT, time INTEGER NOT NULL)");
    db_.run("CREATE TABLE IF NOT EXISTS tournamentRooms (roomId TEXT PRIMARY KEY, tournament TEXT NOT NULL)");
    // Scoring hangs on this subscription, so matches earn points only once the League exists. The
    // callback holds this, so the League must outlive its use.
    server.service<MatchResults>().onSettled.emplace_back([this](const MatchResult& result) { score(result); });
    // The id is discarded: the call is made so that an overdue tournament ends even when nobody
    // asks for it.
    QObject::connect(&endCheck_, &QTimer::timeout, [this] { server_.guarded([this] { runningId(); }); });
}

QString League::runningId() {
    // Ending comes first, because endNow begins the successor itself. The next line then finds one
    // running and adds a tournament just when there was none, as on a new database.
    if (db_.row("SELECT 1 FROM tournaments WHERE NOT ended AND endTime <= ?", {now()})) endNow();
    if (!db_.row("SELECT 1 FROM tournaments WHERE NOT ended")) begin();
    // The check starts with the first call, not in the constructor, and then runs each minute.
    if (!endCheck_.isActive()) endCheck_.start(std::chrono::minutes(1));
    return db_.value("SELECT id FROM tournaments WHERE NOT ended").toString();
}

void League::begin() {
    // A second in the past, because a client counts a tournament as running only after its start.
    db_.run("INSERT INTO tournaments (id, startTime, endTime) VALUES (?, ?, ?)",
            {newId(), now() - 1000, now() + duration});
}

void League::endNow() {
    const QString tournament = db_.value("SELECT id FROM tournaments WHERE NOT ended").toString();
    // MIN keeps the planned end of an overdue tournament and records the present time for one
    // ended early. Setting ended first leaves the row begun below as the running one.
    db_.run("UPDATE tournaments SET ended = 1, endTime = MIN(endTime, ?) WHERE id = ?", {now(), tournament});
    const QList<Row> ranked = ranking(tournament);
    // With fewer ranked players than prizes, the remaining prizes are not paid. Two ranked players
    // get 50,000 and 30,000.
    for (qsizetype place = 0; place < std::min<qsizetype>(ranked.size(), std::ssize(prizes)); ++place) {
        const int prize = prizes[static_cast<std::size_t>(place)];
        const QString userId = ranked[place]["userId"].toString();
        db_.run("UPDATE tournamentEntries SET reward = ? WHERE tournament = ? AND userId = ?",
                {prize, tournament, userId});
        server_.users.credit(userId, prize);
    }
    // The next tournament begins before the pushes go out, so a client that reacts to one finds it
    // running. The push goes to everyone who joined, including those who never played.
    begin();
    for (const Row& entry : db_.rows("SELECT userId FROM tournamentEntries WHERE tournament = ?", {tournament}))
        server_.service<Push>().toUser(entry["userId"].toString(),
                                       {PushType::TournamentEnded, "The tournament has ended"});
}

QJsonObject League::details() {
    // Asking runningId first may end one tournament and begin another, so the record is that of
    // the one running after the change.
    const auto running = db_.row("SELECT * FROM tournaments WHERE id = ?", {runningId()});
    if (!running) throw Failure(500, "No tournament is running");
    const Row& tournament = *running;
    return {{"_id", tournament["id"].toString()},
            {"name", "PRO Tournament"},
            {"firstPrize", prizes[0]},
            {"secondPrize", prizes[1]},
            {"thirdPrize", prizes[2]},
            {"prizes", QJsonArray{prizes[0], prizes[1], prizes[2]}},
            {"startTime", timeText(tournament["startTime"].toLongLong())},
            {"endTime", timeText(tournament["endTime"].toLongLong())},
            {"serverTime", timeText(now())},
            {"status", 1},
            {"gamesIn24hour", gamesADay},
            {"totalGamesCanPlay", gamesInAll},
            {"winPoints", winPoints},
            {"losePoints", losePoints},
            {"pointsOnWinByLeaving", pointsOnWinByLeaving},
            {"deductPointsOnLosingGameByLeaving", leavingPenalty},
            {"queenCoverPoints", 0}};
}

bool League::hasJoined(const QString& tournament, const QString& userId) {
    return db_.row("SELECT 1 FROM tournamentEntries WHERE tournament = ? AND userId = ?", {tournament, userId})
        .has_value();
}

void League::join(const QString& tournament, const QString& userId) {
    // An overdue tournament is ended by this very call, so its id is refused here. Joining twice
    // keeps the points already won.
    if (tournament != runningId()) throw Failure(409, "That tournament is not running");
    db_.run("INSERT OR IGNORE INTO tournamentEntries (tournament, userId) VALUES (?, ?)", {tournament, userId});
}

QJsonObject League::limits(const QString& tournament, const QString& userId) {
    const auto gamesSince = [&](qint64 time) {
        return db_
            .value("SELECT COUNT(*) FROM tournamentGames WHERE tournament = ? AND userId = ? AND time > ?",
                   {tournament, userId, time})
            .toInt();
    };
    // Timestamps are positive, so gamesSince(0) counts every game of this player in the
    // tournament.
    const int left = std::max(0, gamesInAll - gamesSince(0));
    // The day is the last 24 hours, not a calendar day, and is capped by what is left in all. With
    // 45 games played, 3 of them in the last day, left is 5 and 10 - 3 = 7 is clamped to 5. A
    // tournament that is not running allows 0.
    const int today = tournament == runningId() ? std::clamp(gamesADay - gamesSince(now() - day), 0, left) : 0;
    return {{"totalGamesCanPlay", gamesInAll},
            {"userCanPlayTillNow", gamesSince(0) + today},
            {"gamesLimitCount", left},
            {"gamesPlayableToday", today}};
}

void League::matchStarted(const QString& roomId) {
    // A repeated call for a room keeps the tournament noted first, even if another has begun
    // since.
    db_.run("INSERT OR IGNORE INTO tournamentRooms VALUES (?, ?)", {roomId, runningId()});
}

void League::score(const MatchResult& result) {
    if (result.terms.mode != GameMode::Tournament) return;
    const QVariant begunIn =
        db_.value("SELECT tournament FROM tournamentRooms WHERE roomId = ?", {result.terms.roomId});
    db_.run("DELETE FROM tournamentRooms WHERE roomId = ?", {result.terms.roomId});
    // A room that was never noted counts for the running tournament. One noted in a tournament
    // that has since ended keeps that id, and addGame then drops the game because the limit there
    // is 0.
    const QString tournament = begunIn.isValid() ? begunIn.toString() : runningId();
    addGame(tournament, result.winner, result.byLeaving ? pointsOnWinByLeaving : winPoints);
    addGame(tournament, result.loser, result.byLeaving ? -leavingPenalty : losePoints);
}

void League::addGame(const QString& tournament, const QString& userId, int points) {
    // Each player is judged alone, so a match may count for one and not for the other.
    if (!hasJoined(tournament, userId) || limits(tournament, userId)["gamesPlayableToday"] == 0) return;
    db_.run("INSERT INTO tournamentGames VALUES (?, ?, ?)", {tournament, userId, now()});
    // Points stop at 0: an entry with 10 that loses 20 by leaving ends at 0, not -10. Setting
    // lastGame is also what brings the entry into the ranking.
    db_.run(
        "UPDATE tournamentEntries SET points = MAX(0, points + ?), lastGame = ? WHERE tournament = ? AND userId = ?",
        {points, now(), tournament, userId});
}

// Whoever joined without playing has no lastGame and is left out, so cannot win a prize. Among
// equal points, the one whose last game was earlier ranks higher.
QList<Row> League::ranking(const QString& tournament) {
    return db_.rows(
        "SELECT userId, name, imageUrl, points, reward FROM tournamentEntries JOIN users ON users.id = userId "
        "WHERE tournament = ? AND lastGame IS NOT NULL AND state = 'active' ORDER BY points DESC, lastGame",
        {tournament});
}

QJsonArray League::leaderboard(const QString& tournament) {
    QJsonArray entries;
    for (const Row& entry : ranking(tournament).mid(0, listedEntries))
        entries.append(entryRecord(entry, entries.size() + 1));
    return entries;
}

QJsonObject League::standing(const QString& tournament, const QString& userId) {
    const QList<Row> ranked = ranking(tournament);
    // Searches the whole ranking, so a player beyond the leaderboard's 10,000 entries still learns
    // the true rank.
    for (qsizetype place = 0; place < ranked.size(); ++place)
        if (ranked[place]["userId"] == userId) return entryRecord(ranked[place], place + 1);
    return entryRecord({{"userId", userId}}, 0);
}

} // namespace korvi::server
