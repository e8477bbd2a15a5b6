#pragma once

#include <cstdint>
#include <random>

namespace korvi {

/// Seedable pseudo-random numbers for play. Not for secrets.
class Random {
public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}

    /// From 0 up to, but not including, 1.
    float value() { return static_cast<float>(generator_() >> 8) * 0x1p-24f; }
    float range(float min, float max) { return min + (max - min) * value(); }
    /// From `min` up to, but not including, `max`; `min` when there is nothing between them.
    int range(int min, int max) {
        if (max <= min) return min;
        const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>((generator_() * count) >> 32));
    }

private:
    std::mt19937 generator_;
};

} // namespace korvi
