#pragma once

#include <vector>

namespace korvi {

/// A key-framed function of one value: cubic between its keys, level beyond them.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    static Curve linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

} // namespace korvi
