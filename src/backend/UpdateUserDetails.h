#pragma once

#include "backend/PlayerData.h"
#include "engine/core/Json.h"

namespace korvi {

/// The body of a profile update: `recordText(UpdateUserDetails(Player::PlayerData()))`.
struct UpdateUserDetails {
    explicit UpdateUserDetails(const PlayerData& player)
        : name(player.playerName), experience(player.experience), gamesPlayed(player.gamesPlayed),
          gamesWon(player.gamesWon), winStreak(player.winStreak), currentGold(player.currentGold),
          totalGold(player.totalGold), currentCue(player.currentCue), imageUrl(player.imageUrl) {}

    QString name;
    int experience;
    int gamesPlayed;
    int gamesWon;
    int winStreak;
    std::int64_t currentGold;
    std::int64_t totalGold;
    int currentCue;
    QString imageUrl;

    KORVI_FIELDS(name, experience, gamesPlayed, gamesWon, winStreak, currentGold, totalGold, currentCue, imageUrl)
};

} // namespace korvi
