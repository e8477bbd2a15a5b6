#pragma once

#include "engine/core/Json.h"
#include "match/GameUIController.h"

namespace korvi {

/// The made-up record of a computer player who takes an empty seat.
struct GameUIController::BotInfoDetails {
    int id = 0;
    int experience = 0;
    int level = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
    int winStreak = 0;
    int bestWinStreak = 0;
    int currentGold = 0;
    int totalGold = 0;
    int currentCue = 0;
    KORVI_FIELDS(id, experience, level, gamesPlayed, gamesWon, winStreak, bestWinStreak, currentGold, totalGold,
                 currentCue)
};

struct GameUIController::BotInfoDetailsList {
    std::vector<BotInfoDetails> infos;
    KORVI_FIELDS(infos)
};

} // namespace korvi
