#pragma once

#include "backend/PlayerProfileData.h"
#include "engine/core/Texture.h"

#include <vector>

namespace korvi {

/// The record of a player that the whole game reads and changes.
struct PlayerData : PlayerProfileData {
    /// The guest who plays before any sign-in.
    PlayerData();
    /// A signed-in player with the first cue only. The provider's credentials are not carried.
    explicit PlayerData(const PlayerProfileData& profile);
    /// A signed-in player with the cues of the server's record.
    static PlayerData fromUser(const User& user);

    /// Level n begins at 25 n (n - 1) experience; a negative experience is level 0.
    static int GetPlayerLevelFromExp(int exp);
    int xpLevel() const { return GetPlayerLevelFromExp(experience); }
    /// `currentGold` for those who count in 32 bits: saturated, never wrapped.
    int coins() const;

    int currentCue = 0;
    std::vector<int> boughtCues{0};
    int currentBet = 0;
    Texture playerTexture;
    QString oldImageString;
};

} // namespace korvi
