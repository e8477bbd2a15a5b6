#pragma once

#include "engine/dynamics/Obstacle.h"

namespace korvi::dynamics {

/// Shapes that come together more slowly than this are not closing; it is far above rounding errors.
inline constexpr double leastClosingSpeed = 1e-9;

/// When a point at `offset` from a centre, moving at `velocity`, comes within `reach` of it: 0 when it is that
/// near already and closing, infinity when never.
double timeToReach(const Vector& offset, const Vector& velocity, double reach);

struct Impact {
    double time = infinity;
    Vector normal{0};
};

/// The same for a moving sphere and an obstacle, looking no further ahead than `limit`.
Impact sweep(const Obstacle& obstacle, const Vector& origin, double radius, const Vector& velocity, double limit);

} // namespace korvi::dynamics
