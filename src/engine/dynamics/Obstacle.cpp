/*
 * Measures how far a point lies from each kind of obstacle and which way leads off its surface;
 * sweeps, contact gathering and trigger tests rest on that answer. The constructors fill `bounds`,
 * which serves as a quick rejection box and, for a floor, is also the geometry itself. A wall
 * keeps prepared faces besides and searches them for the nearest point.
 */
#include "engine/dynamics/Obstacle.h"

#include <algorithm>

namespace korvi::dynamics {
namespace {

/// Rounding can put a point that is on a face this far behind it.
constexpr double surfaceTolerance = 1e-12;

// The two ends must differ, or this divides 0 by 0. The wall's constructor sees to that by
// dropping triangles without area.
Vector nearestOnSegment(const Vector& from, const Vector& to, const Vector& point) {
    const Vector along = to - from;
    return from + along * std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0, 1.0);
}

double squared(const Vector& vector) { return glm::dot(vector, vector); }

} // namespace

Separation separationAlong(const Vector& offset) {
    const double distance = glm::length(offset);
    return {distance, distance > 0 ? offset / distance : up};
}

void Bounds::include(const Vector& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Floor::Floor(const Vector& centre, double halfX, double halfZ) : Obstacle(Kind::Floor) {
    bounds.include(centre - Vector(halfX, 0, halfZ));
    bounds.include(centre + Vector(halfX, 0, halfZ));
}

// The box has no thickness, so a point 0.1 below the rectangle gets distance 0.1 and a normal that
// points down, not a negative distance.
Separation Floor::separationOf(const Vector& point) const {
    return separationAlong(point - glm::clamp(point, bounds.min, bounds.max));
}

bool Floor::isUnder(const Vector& point) const {
    return point.y > height() && point.x >= bounds.min.x && point.x <= bounds.max.x && point.z >= bounds.min.z &&
           point.z <= bounds.max.z;
}

Wall::Wall(const std::vector<Triangle>& triangles) : Obstacle(Kind::Wall) {
    for (const Triangle& corners : triangles) {
        const Vector area = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        if (squared(area) == 0) continue;
        Face face{corners, glm::normalize(area), {}};
        for (std::size_t i = 0; i < 3; ++i) {
            // Only the sign of a dot product with this is used, so it stays unnormalised. An edge
            // along +x in a face whose normal is +z gives -y, away from the third corner.
            face.outward[i] = glm::cross(corners[(i + 1) % 3] - corners[i], face.normal);
            bounds.include(corners[i]);
        }
        faces_.push_back(face);
    }
}

// Outside no edge, the foot of the perpendicular stands. Beyond a corner the point can be outside
// two edges, so the nearer one wins.
Vector Wall::nearestOnFace(const Face& face, const Vector& point, double height) {
    Vector nearest = point - face.normal * height;
    double least = infinity;
    for (std::size_t i = 0; i < 3; ++i) {
        if (glm::dot(point - face.corners[i], face.outward[i]) <= 0) continue;
        const Vector onEdge = nearestOnSegment(face.corners[i], face.corners[(i + 1) % 3], point);
        if (const double distance = squared(point - onEdge); distance < least) {
            least = distance;
            nearest = onEdge;
        }
    }
    return nearest;
}

Separation Wall::separationOf(const Vector& point) const {
    Vector offset{0};
    double least = infinity;
    for (const Face& face : faces_) {
        const double height = glm::dot(point - face.corners[0], face.normal);
        // A face is never nearer than its plane, so a height that is no better than the best
        // distance rules it out early.
        if (height < -surfaceTolerance || height * height >= least) continue; // one turned away is never the nearest
        const Vector candidate = point - nearestOnFace(face, point, height);
        if (const double distance = squared(candidate); distance < least) {
            least = distance;
            offset = candidate;
        }
    }
    return least == infinity ? Separation{infinity, up} : separationAlong(offset);
}

Trigger::Trigger(const Vector& centre, double radius) : Obstacle(Kind::Trigger), centre_(centre), radius_(radius) {
    bounds.include(centre - radius);
    bounds.include(centre + radius);
}

Separation Trigger::separationOf(const Vector& point) const {
    const Separation fromCentre = separationAlong(point - centre_);
    return {fromCentre.distance - radius_, fromCentre.normal};
}

} // namespace korvi::dynamics
