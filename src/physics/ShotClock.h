#pragma once

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

/// Shot times are compared in whole steps: the text of a time keeps only 7 digits.
namespace korvi::ShotClock {

/// Half a minute, far beyond any real shot. One that gets there is ended.
inline constexpr int lastStep = 6000;

inline float timeOf(int step) { return static_cast<float>(step) * Time::fixedStep; }
inline int stepOf(float time) {
    return static_cast<int>(std::lround(std::clamp(time, 0.0f, timeOf(lastStep)) / Time::fixedStep));
}

} // namespace korvi::ShotClock
