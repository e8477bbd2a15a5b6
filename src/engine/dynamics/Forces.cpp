#include "engine/dynamics/Forces.h"

#include <algorithm>

namespace korvi::dynamics {
namespace {

/// Of height and of vertical speed. Wide enough for a position that has been through a 32-bit float.
constexpr double lyingTolerance = 1e-6;
/// A push at a solid sphere's surface moves that point 1 + 5/2 times as much as it moves the centre.
constexpr double surfaceResponse = 3.5;

} // namespace

void applyStrokes(Body& body) {
    for (const Body::Stroke& stroke : body.strokes) {
        const double speed = glm::length(stroke.impulse) / body.mass;
        if (!body.isSolid() || !std::isfinite(speed + glm::length(stroke.point))) continue;
        const Vector impulse = speed > body.maxSpeed ? stroke.impulse * (body.maxSpeed / speed) : stroke.impulse;
        body.velocity += impulse / body.mass;
        body.spin += glm::cross(stroke.point - body.position, impulse) / body.inertia();
        body.asleep = false;
        limitSpin(body);
    }
    body.strokes.clear();
}

void applyDrag(Body& body, double duration) {
    body.velocity *= std::max(0.0, 1 - body.drag * duration);
    body.spin *= std::max(0.0, 1 - body.angularDrag * duration);
}

void limitSpin(Body& body) {
    if (const double rate = glm::length(body.spin); rate > body.maxSpin) body.spin *= body.maxSpin / rate;
}

bool liesOn(const Body& body, const Floor& floor) {
    return floor.enabled && std::abs(body.velocity.y) <= lyingTolerance &&
           body.position.y - body.radius <= floor.height() + lyingTolerance && floor.isUnder(body.position);
}

void applyFloorFriction(Body& body, const Floor& floor, double gravity, double duration) {
    const double slipX = body.velocity.x + body.spin.z * body.radius;
    const double slipZ = body.velocity.z - body.spin.x * body.radius;
    const double toRoll = std::sqrt(slipX * slipX + slipZ * slipZ) / surfaceResponse;
    const double available = floor.material.friction * gravity * duration;
    const double share = (toRoll > available ? available / toRoll : 1) / surfaceResponse;
    const double spinShare = share * (surfaceResponse - 1) / body.radius;
    body.velocity.x -= slipX * share;
    body.velocity.z -= slipZ * share;
    body.spin.z -= slipX * spinShare;
    body.spin.x += slipZ * spinShare;

    const double braking = floor.spinFriction * duration;
    body.spin.y -= std::clamp(body.spin.y, -braking, braking);
}

// Without sines, which differ from one library to the next.
void turn(Body& body, double duration) {
    const Vector half = body.spin * (duration / 2);
    body.rotation = glm::normalize(glm::dquat(1, half.x, half.y, half.z) * body.rotation);
}

} // namespace korvi::dynamics
