#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <limits>
#include <vector>

namespace korvi::dynamics {

using Vector = glm::dvec3;

inline constexpr Vector up{0, 1, 0};
inline constexpr double infinity = std::numeric_limits<double>::infinity();

/// A ball against an obstacle takes the obstacle's values; two balls take the mean of theirs.
struct Material {
    double restitution = 0;
    double friction = 0;
    /// A slower impact does not bounce.
    double bounceThreshold = 0;
};

/// What balls and obstacles have in common.
struct Shape {
    Material material;
    std::uint32_t layers = 1;
    /// A disabled shape touches nothing, and casts pass through it.
    bool enabled = true;
    /// For the world's user; the world never looks at it.
    void* owner = nullptr;
};

/// A solid ball. Its fields may be changed between steps; wake it when it is to move.
struct Body : Shape {
    Vector position{0};
    glm::dquat rotation{1, 0, 0, 0};
    Vector velocity{0};
    Vector spin{0}; // radians per second

    double radius = 0.5;
    double mass = 1;
    /// The shares of its velocity and of its spin that it loses in a second.
    double drag = 0;
    double angularDrag = 0;
    /// A stroke that would make it faster is weakened as a whole, spin included.
    double maxSpeed = infinity;
    double maxSpin = infinity;

    /// Moved from outside only, and touches nothing.
    bool kinematic = false;
    /// Stays where it is until something strikes it.
    bool asleep = false;

    struct Stroke {
        Vector impulse, point;
    };
    /// They act at the start of the next step, on top of whatever velocity has been set by then.
    std::vector<Stroke> strokes;

    /// Of a solid sphere.
    double inertia() const { return 0.4 * mass * radius * radius; }
    bool isSolid() const { return enabled && !kinematic; }
    bool isMoving() const { return enabled && !kinematic && !asleep; }
    void sleep() {
        velocity = spin = Vector(0);
        asleep = true;
    }
};

} // namespace korvi::dynamics
