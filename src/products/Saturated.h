#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korvi {

/// The nearest `int`: amounts computed from the product list's numbers never wrap around.
constexpr int saturated(std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(amount, Limits::min(), Limits::max()));
}

} // namespace korvi
