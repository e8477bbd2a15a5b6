#pragma once

#include "features/MatchResults.h"

#include <QJsonArray>
#include <QTimer>

namespace korvi::server {

/// The PRO tournament. One is always running: when it ends, its prizes are paid and the next begins.
class League {
public:
    explicit League(Server& server);

    QString runningId();
    /// The API's record of the running tournament.
    QJsonObject details();
    void endNow();

    bool hasJoined(const QString& tournament, const QString& userId);
    /// Throws a 409 unless that tournament is running.
    void join(const QString& tournament, const QString& userId);
    QJsonObject limits(const QString& tournament, const QString& userId);
    /// The match in that room counts for the tournament that is running now, or not at all.
    void matchStarted(const QString& roomId);

    /// The ranked entries, best first.
    QJsonArray leaderboard(const QString& tournament);
    /// With rank 0 for one who has not played.
    QJsonObject standing(const QString& tournament, const QString& userId);

private:
    void begin();
    void score(const MatchResult& result);
    void addGame(const QString& tournament, const QString& userId, int points);
    QList<Row> ranking(const QString& tournament);

    Server& server_;
    Database& db_;
    QTimer endCheck_;
};

} // namespace korvi::server
