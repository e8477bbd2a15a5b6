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

/// Knows which matches it handed out and which are under way, so that each is settled once, on the terms that the
/// server gave it, from the stakes that it holds, and only on the word of the player who may give it. Reach it as
/// `server.service<MatchResults>()`.
class MatchResults {
public:
    explicit MatchResults(Server& server);

    /// Called once a match, after the coins and the counts have moved.
    std::vector<std::function<void(const MatchResult&)>> onSettled;

    /// A room that the server gives out, by matchmaking or for a friend's challenge: only its matches move coins.
    void expect(const MatchTerms& terms);
    /// The terms that the server gave the room; none for a room that it never gave out.
    std::optional<MatchTerms> termsOf(const QString& roomId);

    /// Replaces an unreported match of the same two. `first` is the room's master.
    void open(const QString& first, const QString& second, const MatchTerms& terms);
    /// The player's stake for the open seat in that room, taken once and held for it. Nothing without such a seat,
    /// or without the coins.
    void pay(const QString& player, const QString& roomId);
    /// Two players whom the server matched have met in the room, before either table began.
    void met(const QString& roomId, const QString& first, const QString& second);
    /// The player has reached the table.
    void seat(const QString& player, const QString& opponent);
    /// The player has left that room or lost the link to it.
    void left(const QString& player, const QString& roomId);
    /// False when the report is ignored: it names no open seat of the reporter's, or it is a normal result from the
    /// one who is not the room's master while the master is still there. A match that both sat down to is settled;
    /// otherwise the reporter, and an opponent who sat down or has gone, get back the stakes that the server holds
    /// for them.
    bool report(const QString& reporter, const QString& winner, const QString& loser, bool byLeaving);
    /// Both players of the reporter's open match have reached the table, so that a report settles it.
    bool isPlayed(const QString& reporter, const QString& winner, const QString& loser);

private:
    void close(const QString& first, const QString& second);
    /// Moves the player into a new seat of the room: gives the stake that it has paid there, and drops its others,
    /// giving back the stake of one whose match never began (that of an unreported match is forfeit).
    qint64 moveIn(const QString& player, const QString& opponent, const MatchTerms& terms);
    void settle(const MatchResult& result, qint64 pot);
    /// The report of two who were given one room and went before either table began: the stakes held for them
    /// come back, as `report` gives them back before both sat down. False when the two hold no such seats.
    bool giveBackUnbegun(const QString& reporter, const QString& other);
    /// Hands back the stake held for the player's seat, which stays open, empty.
    void refund(const QString& player, const QString& opponent);
    /// Closes the player's seat and hands back the stake held for it.
    void giveBack(const QString& player, const QString& opponent);
    /// The stake held for the seat, after taking it now if it was never paid.
    qint64 collect(const QString& player, const QString& opponent, int stake);

    Server& server_;
    Database& db_;
};

} // namespace korvi::server
