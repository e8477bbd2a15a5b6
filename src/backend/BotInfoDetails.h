/*
 * Plain records of one computer player's figures and of a list of them; a member travels only if
 * its KORVI_FIELDS line names it too, so add new ones in both places.
 */
#pragma once

#include "engine/core/Json.h"

#include <vector>

namespace korvi {

/// The statistics that a computer player shows.
struct BotInfoDetails {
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

struct BotInfoDetailsList {
    std::vector<BotInfoDetails> infos;

    KORVI_FIELDS(infos)
};

} // namespace korvi
