#pragma once

#include "backend/PlayerData.h"

#include <optional>

namespace korvi {

/// Holds the signed-in player across scenes.
class Player {
public:
    /// A guest's record while nobody is signed in.
    static korvi::PlayerData& PlayerData();
    /// Replaces the player after a sign-in, and connects to the room service in that player's name.
    static void FetchUser(const PlayerProfileData& player);
    static void ResetPlayer();

    static inline std::optional<korvi::PlayerData> gameUser;
    static inline Texture PlayerTexture;
    static inline QString oldImageString;
};

} // namespace korvi
