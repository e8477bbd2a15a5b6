#include "engine/dynamics/Sweep.h"
#include "engine/dynamics/World.h"

#include <algorithm>

namespace korvi::dynamics {
namespace {

/// In radii. Two shapes that have met count as touching until they are this far apart.
constexpr double shell = 0.05;
/// A ball that pushes another nudges it at every step. Only this change of speed is a collision of its own.
constexpr double freshBlow = 0.1;

bool hasParted(const Contact& touch) {
    const Body& body = *touch.body;
    const double distance = touch.otherBody
                                ? glm::distance(body.position, touch.otherBody->position) - touch.otherBody->radius
                                : touch.obstacle->separationOf(body.position).distance;
    return distance > body.radius * (1 + shell);
}

} // namespace

void World::forgetTouches(const Shape& shape) {
    std::erase_if(touches_, [&](const Contact& touch) { return touch.body == &shape || &touch.other() == &shape; });
}

bool World::beginTouch(const Contact& contact) {
    const auto isSame = [&](const Contact& touch) {
        return touch.body == contact.body && &touch.other() == &contact.other();
    };
    if (std::ranges::any_of(touches_, isSame)) return false;
    touches_.push_back(contact);
    if (contact.obstacle) reports_.push_back({Report::Kind::Enter, contact.body, contact.obstacle});
    return true;
}

void World::reportImpact(const Contact& contact) {
    const bool isLanding = contact.obstacle && contact.obstacle->kind == Obstacle::Kind::Floor;
    const bool isNew = !isLanding && beginTouch(contact);
    const Report report{Report::Kind::Collision, contact.body, &contact.other()};
    if (!isNew && (contact.speedChange < freshBlow || std::ranges::count(reports_, report) > 0)) return;
    reports_.push_back(report);
    if (contact.otherBody) reports_.push_back({Report::Kind::Collision, contact.otherBody, contact.body});
}

void World::reportExits() {
    std::erase_if(touches_, [&](const Contact& touch) {
        if (!touch.body->isSolid()) return true;
        if (!hasParted(touch)) return false;
        if (touch.obstacle) reports_.push_back({Report::Kind::Exit, touch.body, touch.obstacle});
        return true;
    });
}

// Looks back along the way just covered: a fast ball can cross the edge of a trigger within one step.
void World::reportEntries(Body& body, double travel, double duration) {
    for (Obstacle* trigger : triggers_) {
        if (!trigger->bounds.isNear(body.position, body.radius + travel) || !trigger->enabled) continue;
        const Vector start = body.position - body.velocity * duration;
        if (trigger->separationOf(body.position).distance <= body.radius ||
            sweep(*trigger, start, body.radius, body.velocity, duration).time <= duration)
            beginTouch({&body, nullptr, trigger});
    }
}

} // namespace korvi::dynamics
