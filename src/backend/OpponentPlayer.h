#pragma once

#include "backend/PlayerData.h"
#include "engine/core/Event.h"

namespace korvi {

/// Holds the opponent of the next or current match across scenes.
class OpponentPlayer {
public:
    static PlayerData& OpponentPlayerData() { return opponentPlayerData; }

    /// Asks the server for the other player in the room. A failure changes nothing and raises nothing.
    static void SetOpponentData();
    static void FetchOpponent(const User& user);
    /// Seats a computer player; raises nothing.
    static void SetOpponentAIData(const User& AI, const Texture& AITexture);
    static void ResetOpponent();
    /// Hands the opponent to the player hub.
    static void SetNetworkManagerOpponentPlayer();

    static inline PlayerData opponentPlayerData;
    static inline bool isAI = false;
    /// A human opponent's record is ready; the picture may come later.
    static inline Event<> onOpponentPlayerSet;
};

} // namespace korvi
