/*
 * Evaluates a cubic through sorted keys, using each key's tangents as slopes per unit of time.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace korvi {

// Keys at the same time keep their given order, which makes a jump: from that time on the last of
// them counts.
Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) { std::ranges::stable_sort(keys_, {}, &Key::time); }

Curve Curve::linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    // The first key strictly later than `time`, so `span` below cannot be 0 even where keys
    // coincide.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // From (0, 0) to (2, 10) with both slopes 5, `t` = 0.5 gives 1.25 + 3.75 = 5.
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((1 + 2 * rest) * next->value - rest * span * next->inTangent);
}

} // namespace korvi
