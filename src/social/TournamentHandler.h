#pragma once

#include "social/TournamentManager.h"

#include <QMap>
#include <QSet>

namespace korvi {

/// The logic behind the tournament screens: entering, the countdown, and noticing that a tournament has ended.
class TournamentHandler : public Component {
public:
    bool useTestJsonForLeaderboard = false;
    Handle<TournamentManager> tournamentManager;
    QMap<TournamentMode, QString> CurrentTournamentId;
    std::optional<std::vector<std::int64_t>> PrizeList;
    QString rules;
    QString tournamentTimeRemaining;
    GetTournamentData currentTournamentData;
    int pageNumber = 0;
    /// Raised with false when a countdown has run out.
    Event<bool, TournamentMode> onTournamentStateChanged;

    /// Opens the enter panel or the leaderboard; a guest is first told, once, what an account is good for.
    void GotoTournament(int mode);
    void GoToTournamentScreen(int mode);
    void EnterTournament();
    static void FindTournamentMatch();
    void ShowLeaderboard();
    void GetLeaderBoard();
    void GetTournamentLimits(float waitTime);
    static void EnableEnterTournamentUI();
    /// Milliseconds to the end, by the server's clock when it answered.
    static qint64 GetTimeSpan(const GetTournamentData& tournament);

private:
    void onEnable() override;
    void onDisable() override { stopCountdown(); }
    void OnGetTournaments(bool ok, TournamentMode mode, const Tournaments& tournaments);
    void OnGetAvailableTournaments(bool ok, TournamentMode mode, const Tournaments& tournaments);
    void OnGetPlayerTournaments(bool ok, const GetPlayerTournamentsCallback& reply);
    void OnJoinTournament(bool ok);
    void OnTournamentStateChanged(bool isActive, TournamentMode mode);
    void openLeaderboard();
    void fetchResult(const QString& tournamentId);
    void stopCountdown();
    static Routine countDown(Handle<TournamentHandler> handler, GetTournamentData tournament, TournamentMode mode);

    Handle<GameObject> countdownHost;
    bool isTournamentEndCalled = false;
    QString joiningId;
    /// A push, the countdown and the list of tournaments can each tell of the same end.
    QSet<QString> resultsShown;
};

} // namespace korvi
