#pragma once

#include <cstdint>
#include <vector>

namespace korvi::platform {

/// `ClockTick` is one second of a clock, made for looping.
enum class Clip { BallHit, CushionHit, Pocket, CueStrike, ClockTick, Coins };

inline constexpr int clipSampleRate = 44100;

/// In seconds.
double clipLength(Clip clip);
/// Mono.
std::vector<std::int16_t> synthesise(Clip clip);

} // namespace korvi::platform
