#pragma once

#include "backend/GameMode.h"
#include "engine/scene/Component.h"
#include "social/TournamentRecords.h"

namespace korvi {

class TournamentHandler;

/// The client of the tournament service. It keeps no state: each reply becomes one event.
class TournamentManager : public Component {
public:
    Handle<TournamentHandler> tournamentHandler;

    /// Drives the countdown and the check for an ended tournament.
    Event<bool, TournamentMode, Tournaments> onAvaliableGetTournaments;
    /// Fills the tournament screens.
    Event<bool, TournamentMode, Tournaments> onGetAvailableTournaments;
    Event<bool, GetPlayerTournamentsCallback> onGetPlayerTournaments;
    Event<bool> onJoinTournament;
    /// The entries in rank order, and the player's own when they are ranked.
    Event<bool, LeaderBoard, std::optional<LeaderBoardUsers>> OnLeaderBoardRecieved;
    Event<TournamentLimitsData> onGetTournamentLimits;
    Event<> onTournamentLimitsFailed;
    Event<> onUpdateTournamentLogo;
    Event<QString> onGetGameRules;

    void GetAvailableTournaments(TournamentMode mode);
    void GetTournaments(TournamentMode mode);
    void GetPlayerTournaments();
    void JoinTournament(const QString& tournamentID);
    /// Always the PRO tournament's.
    void GetTournamentLeaderboard();
    /// The callback is called on success only.
    void GetUserInfoAfterEnd(TournamentMode tournamentMode, const QString& tournamentId,
                             Callback<LeaderBoardUsers, TournamentMode> callback);
    void GetTournamentLimits(const QString& tournamentId);
    void GetGameRules(TournamentMode mode, Callback<TournamentRulesData> callback);

    /// The PRO tournament's; empty while it is not known.
    QString CurrentTournamentId() const;
    /// An availability request has ended, well or badly: no id is on its way any more.
    bool availabilityAnswered() const { return hasAvailability; }
    std::optional<std::vector<std::int64_t>> PrizeList() const;
    void GotoLeaderboardScreen(int mode);
    void LoadLeaderBoard();

private:
    bool hasAvailability = false;
};

} // namespace korvi
