/*
 * Joins the dynamics world to the scene's components. A step first moves the bodies, then copies
 * the moving ones to their objects, and last raises the reported events on each report's body.
 * Shapes lead back to their components through an untyped owner pointer, which casts use as well
 * to name the object they hit.
 */
#include "engine/scene/Physics.h"

#include "engine/dynamics/World.h"
#include "engine/scene/Rigidbody.h"

namespace korvi {
namespace {

// 32 for the 32-bit mask, so layer numbers run from 0 to 31.
constexpr int maxLayers = std::numeric_limits<LayerMask>::digits;

// The pointer must have been stored as a `Component*`: a void pointer may only be cast back to the
// type it came from.
Component& ownerOf(const dynamics::Shape& shape) { return *static_cast<Component*>(shape.owner); }
Rigidbody& rigidbodyOf(const dynamics::Body& body) { return static_cast<Rigidbody&>(ownerOf(body)); }

Event<GameObject&>& eventFor(const dynamics::Report& report) {
    using Kind = dynamics::Report::Kind;
    Rigidbody& body = rigidbodyOf(*report.body);
    if (report.kind == Kind::Collision) return body.onCollision;
    return report.kind == Kind::Enter ? body.onTriggerEnter : body.onTriggerExit;
}

} // namespace

Physics::Physics() : world_(std::make_unique<dynamics::World>()) {}

Physics::~Physics() = default;

int Physics::layer(const QString& name) {
    if (!layerNames_.contains(name)) {
        // Refusing a name beyond the last bit keeps the shift in `mask` within the width of the
        // mask.
        if (layerNames_.size() == maxLayers) throw std::length_error("Too many physics layers");
        layerNames_.append(name);
    }
    return static_cast<int>(layerNames_.indexOf(name));
}

void Physics::simulate(float duration) {
    const auto& reports = world_->step(duration);
    // Objects are placed before any event is raised, so handlers see positions from after the
    // step.
    for (const dynamics::Body* body : world_->bodies())
        if (body->isMoving()) rigidbodyOf(*body).moveObject();
    // Components are freed only at the end of the frame, so no handler can take a shape from under this list.
    for (const dynamics::Report& report : reports)
        contain([&] { eventFor(report).raise(ownerOf(*report.other).object()); });
}

std::optional<CastHit> Physics::sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                           LayerMask layers) const {
    // A zero direction has no unit vector; normalizing it would pass NaN to the cast.
    if (direction == Vec3(0) || !isFinite(origin) || !isFinite(direction)) return {};
    const auto hit = world_->cast(origin, radius, glm::normalize(dynamics::Vector(direction)), maxDistance, layers);
    if (!hit) return {};
    return CastHit{hit->point, hit->normal, static_cast<float>(hit->distance), &ownerOf(*hit->shape).object()};
}

Physics& physics() { return engine().service<Physics>(); }

} // namespace korvi
