#pragma once

#include "engine/dynamics/Obstacle.h"

namespace korvi::dynamics {

/// A ball that touches, or all but touches, either another ball or an obstacle.
struct Contact {
    Body* body = nullptr;
    Body* otherBody = nullptr;
    Obstacle* obstacle = nullptr;
    /// Toward `body`.
    Vector normal{0};
    /// How hard the two met: what their impulses did to the speed between them. 0 when they did not meet.
    double speedChange = 0;

    Shape& other() const {
        // One of `otherBody` and `obstacle` is always set.
        // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn)
        return otherBody ? static_cast<Shape&>(*otherBody) : *obstacle;
    }
};

/// Exchanges impulses until none of the contacts is closing. Those that close at the same moment are solved
/// together, which is what spreads a break through the whole rack.
void resolveImpacts(std::vector<Contact>& contacts, double bounceThreshold);

} // namespace korvi::dynamics
