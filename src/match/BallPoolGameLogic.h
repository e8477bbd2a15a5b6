#pragma once

#include "engine/core/Owner.h"

namespace korvi {

enum class PlayMode { PlayerAI, HotSeat, OnLine, Replay };

/// The base of a game's rules. It also tells the whole table whether this device drives it or follows.
class BallPoolGameLogic : public Owner {
public:
    BallPoolGameLogic() { instance = this; }

    /// The rules of the running match; absent outside one.
    static inline Handle<BallPoolGameLogic> instance;
    /// Set before the table loads, and kept across scenes.
    static inline PlayMode playMode = PlayMode::PlayerAI;

    // All three are false outside a match.
    static bool isOnLine();
    /// This device drives the table and broadcasts.
    static bool controlInNetwork();
    /// This device follows the opponent's messages.
    static bool controlFromNetwork();

    virtual void OnEndTime() {}
    virtual void Deactivate() { instance = nullptr; }
};

} // namespace korvi
