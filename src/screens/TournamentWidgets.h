/*
 * Groups the widgets of the leaderboard and of the reward screen, each bound to its QML name by a
 * default initializer. Constructing a group is enough to connect it, so a name changed here must
 * change in QML as well. UIManager holds one of each group.
 */
#pragma once

#include "backend/GameMode.h"
#include "backend/User.h"
#include "social/TournamentInfoHandler.h"
#include "social/TournamentRecords.h"

#include <deque>

// The widget groups of the tournament screens.
namespace korvi {

struct TournamentEnterInfoUI {
    TournamentInfoHandler tournamentInfoHandler;
};

struct TournamentInfoUI {
    ui::View leaderboardUIView{"leaderboard"};
    ui::Label FirstPrice{"leaderboard.prize1"};
    ui::Label SecondPrice{"leaderboard.prize2"};
    ui::Label ThirdPrice{"leaderboard.prize3"};
    ui::Label TotalPricePool{"leaderboard.pool"};
    ui::Label leaderboardTimer{"leaderboard.timer"};
    ui::Label totalTournamentGamesLeft{"leaderboard.games"};
    ui::Label perDayLimitTMP{"leaderboard.gamesToday"};
    ui::Button playTournamentMatchButton{"leaderboard.play"};
};

// UIManager queues the results but has a single set of these widgets, so each reward must write
// all the fields again or the previous one shows through.
struct TournamentEndScreenUI {
    ui::Overlay tournamentEndScreen{"reward"};
    ui::Label playerName{"reward.name"};
    ui::Picture playerImage{"reward.photo"};
    ui::Label playerRank{"reward.rank"};
    ui::Picture playerRankImage{"reward.medal"};
    ui::Label playerPoints{"reward.points"};
    ui::Label playerWinnings{"reward.winnings"};
    ui::Button claimOkButton{"reward.close"};
    // Shares its name with claimOkButton: one object reports the click, the other sets the text of
    // the same QML item.
    ui::Label claimButtonText{"reward.close"};
    /// Ranks 1, 2 and 3, and all others.
    std::array<Texture, 4> rankBGImages{
        Texture::asset("images/tournament/medal1.svg"), Texture::asset("images/tournament/medal2.svg"),
        Texture::asset("images/tournament/medal3.svg"), Texture::asset("images/tournament/medal0.svg")};
};

} // namespace korvi
