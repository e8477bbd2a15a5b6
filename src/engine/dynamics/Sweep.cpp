#include "engine/dynamics/Sweep.h"

namespace korvi::dynamics {
namespace {

constexpr double touchingGap = 1e-12;
/// A face takes one advance and an edge a handful; only a graze needs more.
constexpr int maxAdvances = 64;

} // namespace

double timeToReach(const Vector& offset, const Vector& velocity, double reach) {
    const double closing = -glm::dot(offset, velocity);
    if (closing <= leastClosingSpeed * reach || closing <= 0) return infinity;
    const double excess = glm::dot(offset, offset) - reach * reach;
    if (excess <= 0) return 0;
    const double discriminant = closing * closing - glm::dot(velocity, velocity) * excess;
    return discriminant < 0 ? infinity : excess / (closing + std::sqrt(discriminant));
}

// A convex obstacle lies wholly behind the plane through its nearest point, so the sphere can always be advanced
// to that plane.
Impact sweep(const Obstacle& obstacle, const Vector& origin, double radius, const Vector& velocity, double limit) {
    Impact impact{0, {}};
    for (int advance = 0; advance < maxAdvances; ++advance) {
        const Separation separation = obstacle.separationOf(origin + velocity * impact.time);
        const double gap = separation.distance - radius;
        // A ray that has arrived is on the surface, where no direction leads away: the last normal stands.
        if (advance > 0 && separation.distance <= touchingGap) return impact;
        const double closing = -glm::dot(velocity, separation.normal);
        if (closing <= leastClosingSpeed) return {};
        impact.normal = separation.normal;
        if (gap <= touchingGap) return impact;
        impact.time += gap / closing;
        if (impact.time > limit) return {};
    }
    return {};
}

} // namespace korvi::dynamics
