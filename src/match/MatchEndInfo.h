#pragma once

#include "engine/core/Json.h"

namespace korvi {

/// The result report. One left unfilled tells the server nothing.
struct MatchEndInfo {
    int themeIndex = 0;
    int mode = 0; // a GAME_MODE
    QString playerWon;
    QString playerLose;
    bool gameEndByLeaving = false;
    KORVI_FIELDS(themeIndex, mode, playerWon, playerLose, gameEndByLeaving)

    /// The report of the running match between the signed-in player and the opponent.
    static MatchEndInfo ofThisMatch(bool mainPlayerWon, bool byLeaving);
};

} // namespace korvi
