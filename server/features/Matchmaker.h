#pragma once

#include "features/MatchResults.h"

#include <QDeadlineTimer>

namespace korvi::server {

/// Gives two players who ask for the same mode and theme the same room. Reach it as `server.service<Matchmaker>()`.
class Matchmaker {
public:
    explicit Matchmaker(Server& server) : results_(server.service<MatchResults>()) {}

    /// The API's room record.
    QJsonObject findMatch(const QString& userId, GameMode mode, int theme);
    /// From the relay: somebody sits in that room, so its offer no longer runs out.
    void roomEntered(const QString& roomId);
    /// From the relay: the room was left or is full.
    void withdraw(const QString& roomId);

private:
    struct Offer {
        MatchTerms terms;
        QString host;
        QDeadlineTimer arrival;
    };

    MatchResults& results_;
    std::vector<Offer> offers_;
};

} // namespace korvi::server
