/*
 * Advances the balls by one step. Strokes, drag, friction and gravity change the velocities once,
 * at the start. Then the step is cut at impacts: find the earliest, move the balls up to it,
 * exchange impulses around it, and search again with the time left. Rotation follows at the end,
 * since neither sweeps nor contact gathering depend on it. `touches_` outlives the step, so that a
 * lasting touch is not announced anew, while `reports_` is emptied at every step and `contacts_`
 * at every impact.
 */
#include "engine/dynamics/World.h"

#include "engine/dynamics/Forces.h"
#include "engine/dynamics/Sweep.h"

#include <algorithm>

namespace korvi::dynamics {
namespace {

/// In radii. An impact is passed on across gaps narrower than this, as between racked balls.
constexpr double contactSlop = 0.02;
/// A step with more impacts than this loses the rest of its time, and no ball moves through anything.
constexpr int maxImpactsPerStep = 512;

/// Never less than the ball's speed, and cheaper.
double speedBound(const Body& body) {
    return std::abs(body.velocity.x) + std::abs(body.velocity.y) + std::abs(body.velocity.z);
}

// Height is left out, so this can only rule a pair out; a true answer still needs the real
// distance.
bool areWithin(const Body& first, const Body& second, double reach) {
    return std::abs(first.position.x - second.position.x) <= reach &&
           std::abs(first.position.z - second.position.z) <= reach;
}

} // namespace

void World::add(Obstacle& obstacle) {
    (obstacle.kind == Obstacle::Kind::Trigger ? triggers_ : solids_).push_back(&obstacle);
    if (obstacle.kind == Obstacle::Kind::Floor) floors_.push_back(static_cast<Floor*>(&obstacle));
}

void World::remove(const Shape& shape) {
    const auto isIt = [&](const Shape* other) { return other == &shape; };
    std::erase_if(bodies_, isIt);
    std::erase_if(solids_, isIt);
    std::erase_if(floors_, isIt);
    std::erase_if(triggers_, isIt);
    forgetTouches(shape);
}

const std::vector<Report>& World::step(double duration) {
    reports_.clear();
    for (Body* body : bodies_) {
        // Strokes come first because one can wake a sleeping ball, which then needs its forces in
        // this same step.
        if (!body->strokes.empty()) applyStrokes(*body);
        if (body->isMoving()) applyForces(*body, duration);
    }
    double remaining = duration;
    for (int impacts = 0; impacts < maxImpactsPerStep; ++impacts) {
        const NextImpact next = findNextImpact(remaining);
        // Shapes that touch and are closing already give 0: nothing moves, but impulses are still
        // exchanged. Without an impact the time is all that remains, so the balls finish the step
        // here.
        if (next.time > 0) advance(next.time);
        if (!next.body) break;
        remaining -= next.time;
        resolveAround(*next.body);
    }
    for (Body* body : bodies_)
        if (body->isMoving()) turn(*body, duration);
    return reports_;
}

void World::applyForces(Body& body, double duration) const {
    applyDrag(body, duration);
    for (const Floor* floor : floors_) {
        if (!liesOn(body, *floor)) continue;
        // Takes out the small height error that `liesOn` tolerates, so that it cannot build up
        // from step to step.
        body.position.y = floor->height() + body.radius;
        body.velocity.y = 0;
        applyFloorFriction(body, *floor, gravity, duration);
        // With a radius of 0.03 and the default threshold, a ball spinning in place stays awake
        // until its spin drops below about 0.33 radians per second.
        if (glm::length(body.velocity) < sleepThreshold && glm::length(body.spin) * body.radius < sleepThreshold)
            body.sleep();
        return;
    }
    body.velocity.y -= gravity * duration;
}

World::NextImpact World::findNextImpact(double limit) const {
    NextImpact next{limit};
    const auto consider = [&](double time, Body* body) {
        // Strictly earlier: of equal times the first found stays, and an impact exactly at the
        // limit is left for the next step.
        if (time < next.time) next = {time, body};
    };
    // The other ball may be coming to meet this one, so the quick test below has to allow for the
    // farthest that any ball could go.
    double longestTravel = 0;
    for (const Body* body : bodies_)
        if (body->isMoving()) longestTravel = std::max(longestTravel, speedBound(*body) * limit);

    for (Body* body : bodies_) {
        if (!body->isMoving()) continue;
        const double reach = body->radius + speedBound(*body) * limit;
        consider(timeToObstacles(*body, reach, next.time), body);
        for (const Body* other : bodies_) {
            if (!areWithin(*body, *other, reach + longestTravel + other->radius)) continue;
            if (other == body || !other->isSolid()) continue;
            consider(timeToReach(body->position - other->position, body->velocity - other->velocity,
                                 body->radius + other->radius),
                     body);
        }
    }
    return next;
}

double World::timeToObstacles(const Body& body, double reach, double limit) const {
    double earliest = infinity;
    for (const Obstacle* obstacle : solids_) {
        if (!obstacle->bounds.isNear(body.position, reach) || !obstacle->enabled) continue;
        if (obstacle->kind == Obstacle::Kind::Floor && body.velocity.y >= 0) continue;
        earliest = std::min(earliest, sweep(*obstacle, body.position, body.radius, body.velocity, limit).time);
    }
    return earliest;
}

// Must run before impulses change the velocities, because `reportEntries` finds where a ball
// started by going back along its present velocity. All balls move first, so that exits are judged
// from final positions.
void World::advance(double duration) {
    for (Body* body : bodies_)
        if (body->isMoving()) body->position += body->velocity * duration;
    reportExits();
    for (Body* body : bodies_)
        if (body->isMoving()) reportEntries(*body, speedBound(*body) * duration, duration);
}

// Only balls that the impact can reach take part, so that it never hastens another one across the table.
void World::resolveAround(Body& struck) {
    contacts_.clear();
    std::vector<Body*> cluster{&struck};
    // `cluster` grows while it is walked, which an index survives and an iterator might not.
    for (std::size_t i = 0; i < cluster.size(); ++i) gatherContacts(cluster, i);
    resolveImpacts(contacts_, bounceThreshold);
    for (const Contact& contact : contacts_)
        if (contact.speedChange > 0) reportImpact(contact);
}

void World::gatherContacts(std::vector<Body*>& cluster, std::size_t index) {
    Body& body = *cluster[index];
    const double reach = body.radius * (1 + contactSlop);
    for (Obstacle* obstacle : solids_) {
        if (!obstacle->enabled || !obstacle->bounds.isNear(body.position, reach)) continue;
        const Separation separation = obstacle->separationOf(body.position);
        if (separation.distance <= reach) contacts_.push_back({&body, nullptr, obstacle, separation.normal});
    }
    // Both balls of a pair end up in the cluster, but the contact is recorded only from the one
    // that comes first in `bodies_`. Otherwise the pair would be listed twice.
    bool otherIsOlder = true;
    for (Body* other : bodies_) {
        if (other == &body) otherIsOlder = false;
        if (other == &body || !other->isSolid() || !areWithin(body, *other, reach + other->radius)) continue;
        const Separation separation = separationAlong(body.position - other->position);
        if (separation.distance > reach + other->radius) continue;
        if (std::ranges::find(cluster, other) == cluster.end()) cluster.push_back(other);
        if (!otherIsOlder) contacts_.push_back({&body, other, nullptr, separation.normal});
    }
}

} // namespace korvi::dynamics
