#pragma once

#include "engine/math/Math.h"

namespace korvi {

/// One shot.
struct Impulse {
    Vec3 point{0};   // where the cue tip meets the cue ball, in world space
    Vec3 impulse{0}; // mass times velocity

    bool operator==(const Impulse&) const = default;
};

} // namespace korvi
