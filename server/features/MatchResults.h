#pragma once

#include "core/Server.h"

namespace korvi::server {

enum class GameMode { OneOnOne = 1, Tournament = 2, Friends = 3 };

inline constexpr int themeCount = 5;
/// Every computer player goes by this id. It has no account.
inline constexpr const char* computerId = "5ed9e8327432774907beea70";

struct MatchTerms {
    QString roomId;
    GameMode mode = GameMode::OneOnOne;
    int theme = 0;

    /// What each player has paid in.
    int fee() const;
};

/// A match that was played and has been reported. Either player may be `computerId`.
struct MatchResult {
    MatchTerms terms;
    QString winner;
    QString loser;
    bool byLeaving = false;
};

/// Knows which matches are under way, so that each is settled once, on its own terms, and only on the word of one of
/// its players. Reach it as `server.service<MatchResults>()`.
class MatchResults {
public:
    explicit MatchResults(Server& server);

    /// Called once a match, after the coins and the counts have moved.
    std::vector<std::function<void(const MatchResult&)>> onSettled;

    /// Replaces an unreported match of the same two.
    void open(const QString& first, const QString& second, const MatchTerms& terms);
    /// The player has paid and reached the table.
    void seat(const QString& player, const QString& opponent);
    /// False when the report is ignored: it names no open seat of the reporter's. A match that both sat down to is
    /// settled; otherwise the reporter, and an opponent who sat down, get their stakes back.
    bool report(const QString& reporter, const QString& winner, const QString& loser, bool byLeaving);

private:
    void close(const QString& first, const QString& second);
    void settle(const MatchResult& result);
    /// Closes the player's seat and hands back its stake.
    void giveBack(const QString& player, const QString& opponent, int stake);

    Server& server_;
    Database& db_;
};

} // namespace korvi::server
