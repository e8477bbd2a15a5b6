#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Math.h"

#include <QString>

namespace korvi {

class Ball;

/// The shot that the computer has chosen.
struct BestTargetBallInfo {
    /// Absent when every way to a pocket is blocked.
    Handle<Ball> targetBall;
    int pocketId = 0;
    /// Where the cue ball stands, where the cue tip meets it, and where it is sent.
    Vec3 shotBallPosition{0};
    Vec3 shotPoint{0};
    Vec3 aimpoint{0};
    /// `PhysicsManager::ballMaxVelocity` is a full pull-back.
    float impulse = 0;

    QString ToString() const;
};

} // namespace korvi
