#pragma once

#include "backend/CoinBook.h"
#include "backend/PlayerData.h"
#include "engine/core/Json.h"

namespace korvi {

/// The body of a profile update: `recordText(UpdateUserDetails(Player::PlayerData()))`.
struct UpdateUserDetails {
    explicit UpdateUserDetails(const PlayerData& player)
        : name(player.playerName), experience(player.experience), gamesPlayed(player.gamesPlayed),
          gamesWon(player.gamesWon), winStreak(player.winStreak), currentGold(player.currentGold),
          totalGold(player.totalGold), currentCue(player.currentCue), imageUrl(player.imageUrl),
          coinsChanged(CoinBook::changes()), changeNumber(CoinBook::nextNumber()) {}
    /// The same, paying the stake of the match in that room.
    UpdateUserDetails(const PlayerData& player, const QString& roomId) : UpdateUserDetails(player) {
        stakeFor = roomId;
    }

    QString name;
    int experience;
    int gamesPlayed;
    int gamesWon;
    int winStreak;
    std::int64_t currentGold;
    std::int64_t totalGold;
    int currentCue;
    QString imageUrl;
    // The server moves the coins by the book's count (see `CoinBook`); the stated ones are for older servers.
    std::int64_t coinsChanged;
    std::int64_t changeNumber;
    QString stakeFor;

    KORVI_FIELDS(name, experience, gamesPlayed, gamesWon, winStreak, currentGold, totalGold, currentCue, imageUrl,
                 coinsChanged, changeNumber, stakeFor)
};

} // namespace korvi
