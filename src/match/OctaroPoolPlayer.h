#pragma once

#include "match/BallPoolPlayer.h"

namespace korvi {

/// A seat of an eight-ball match.
class OctaroPoolPlayer : public BallPoolPlayer {
public:
    using BallPoolPlayer::BallPoolPlayer;

    /// The player's group has left the table; the next judgement turns this into `isBlack`.
    bool checkIsBlackInEnd = false;
    bool isBlack = false;
    /// Pocketed the cue ball in the current shot.
    bool isCueBall = false;
    // Both false until the groups are assigned; the setters keep them opposite.
    bool isStripes = false;
    bool isSolids = false;

    void setIsStripes(bool value) {
        isStripes = value;
        isSolids = !value;
    }
    void setIsSolids(bool value) { setIsStripes(!value); }

    static OctaroPoolPlayer* mainPlayer();
    static OctaroPoolPlayer* otherPlayer();
    /// False for the cue ball and the black.
    static bool PlayerHasSomeBallType(const OctaroPoolPlayer& player, int ballId);

    void OnDeactivate() override;
    void SetActiveBalls(const std::vector<Handle<Ball>>& tableBalls) override;
};

} // namespace korvi
