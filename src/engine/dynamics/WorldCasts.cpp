/*
 * Finds the first shape that a sphere meets along a ray, without changing the world. The unit
 * direction is passed to the sweeps as a velocity, so the times they return are distances. Balls
 * are tried first, then solid obstacles, and each hit shortens `maxDistance`, so that later shapes
 * have to be at least as near.
 */
#include "engine/dynamics/Sweep.h"
#include "engine/dynamics/World.h"

namespace korvi::dynamics {
namespace {

/// A ball lying against a cushion touches it but is not inside it, even after rounding to a 32-bit float.
constexpr double overlapTolerance = 1e-6;

/// False only when the sphere stays clear of the box all the way.
bool mayMeet(const Bounds& bounds, const Vector& origin, double radius, const Vector& direction, double length) {
    // Narrows the stretch of the path that lies within the grown box on each axis. With radius
    // 0.5, a box from 1 to 2 ahead of the origin leaves about 0.5 to 2.5.
    double enter = 0;
    double leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        const double toMin = bounds.min[axis] - radius - overlapTolerance - origin[axis];
        const double toMax = bounds.max[axis] + radius + overlapTolerance - origin[axis];
        // Dividing by 0 could give NaN here. A path level with this axis must lie between the two
        // sides from the start.
        if (direction[axis] == 0) {
            if (toMin > 0 || toMax < 0) return false;
            continue;
        }
        const bool forward = direction[axis] > 0;
        enter = std::max(enter, (forward ? toMin : toMax) / direction[axis]);
        leave = std::min(leave, (forward ? toMax : toMin) / direction[axis]);
    }
    return enter <= leave;
}

} // namespace

std::optional<CastResult> World::cast(const Vector& origin, double radius, const Vector& direction, double maxDistance,
                                      std::uint32_t layers) const {
    std::optional<CastResult> first;
    const auto record = [&](double distance, const Vector& normal, Shape* shape) {
        first = {distance, origin + direction * distance - normal * radius, normal, shape};
        maxDistance = distance;
    };
    // `maxDistance` may itself be infinite, so a miss has to be ruled out separately.
    const auto isInReach = [&](double distance) { return distance != infinity && distance <= maxDistance; };

    for (Body* body : bodies_) {
        if (!(body->layers & layers) || !body->isSolid()) continue;
        const Vector offset = origin - body->position;
        const double distance = timeToReach(offset, direction, radius + body->radius);
        // An overlapping ball that is being approached gives distance 0, just as a touching one
        // does; only the length of the offset tells them apart.
        if (isInReach(distance) && glm::length(offset) >= radius + body->radius - overlapTolerance)
            record(distance, glm::normalize(offset + direction * distance), body);
    }
    for (Obstacle* obstacle : solids_) {
        if (!(obstacle->layers & layers) || !obstacle->enabled) continue;
        if (!mayMeet(obstacle->bounds, origin, radius, direction, maxDistance)) continue;
        const Impact impact = sweep(*obstacle, origin, radius, direction, maxDistance);
        if (!isInReach(impact.time)) continue;
        if (impact.time > 0 || obstacle->separationOf(origin).distance >= radius - overlapTolerance)
            record(impact.time, impact.normal, obstacle);
    }
    return first;
}

} // namespace korvi::dynamics
