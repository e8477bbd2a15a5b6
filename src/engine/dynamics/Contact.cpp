#include "engine/dynamics/Contact.h"

#include "engine/dynamics/Forces.h"
#include "engine/dynamics/Sweep.h"

#include <algorithm>

namespace korvi::dynamics {
namespace {

// Without a least speed of parting, a chain of touching balls trades ever smaller impulses for ever.
constexpr double ballParting = 0.005;
constexpr double wallParting = 0.0001;

constexpr int maxRounds = 256;
constexpr int maxSweeps = 64;
constexpr double settledSpeed = 1e-10;
/// A surface whose normal rises or falls by less than this is upright.
constexpr double uprightSine = 0.5;

/// One closing contact during one round.
struct Push {
    Contact* contact;
    double partingSpeed;
    double impulse = 0;
};

/// Sums a quantity over the one or two balls of a contact. The sign is that of the normal as the ball feels it.
template <class Function>
auto sumOverBalls(const Contact& contact, const Function& function) {
    auto sum = function(*contact.body, 1.0);
    if (contact.otherBody) sum += function(*contact.otherBody, -1.0);
    return sum;
}

Vector relativeVelocity(const Contact& contact) {
    return sumOverBalls(contact, [](const Body& body, double sign) { return body.velocity * sign; });
}

double closingSpeed(const Contact& contact) { return -glm::dot(relativeVelocity(contact), contact.normal); }

double inverseMass(const Contact& contact) {
    return sumOverBalls(contact, [](const Body& body, double) { return 1 / body.mass; });
}

Material materialOf(const Contact& contact) {
    const Material& other = contact.other().material;
    if (!contact.otherBody) return other;
    const Material& own = contact.body->material;
    return {(own.restitution + other.restitution) / 2, (own.friction + other.friction) / 2,
            (own.bounceThreshold + other.bounceThreshold) / 2};
}

double partingSpeed(const Contact& contact, double closing, double bounceThreshold) {
    const Material material = materialOf(contact);
    const bool bounces = closing >= std::max(bounceThreshold, material.bounceThreshold);
    const double least = contact.otherBody                                ? ballParting
                         : contact.obstacle->kind == Obstacle::Kind::Wall ? wallParting
                                                                          : 0;
    return std::max(bounces ? material.restitution * closing : 0, least);
}

void push(const Contact& contact, const Vector& impulse) {
    contact.body->velocity += impulse / contact.body->mass;
    if (contact.otherBody) contact.otherBody->velocity -= impulse / contact.otherBody->mass;
}

void twist(const Contact& contact, const Vector& impulse) {
    for (Body* body : {contact.body, contact.otherBody}) {
        if (!body) continue;
        body->spin += glm::cross(impulse, contact.normal) * (body->radius / body->inertia());
        body->asleep = false;
        limitSpin(*body);
    }
}

void solveTogether(std::vector<Push>& pushes) {
    for (int pass = 0; pass < maxSweeps; ++pass) {
        double largestChange = 0;
        for (Push& each : pushes) {
            const Contact& contact = *each.contact;
            const double response = inverseMass(contact);
            const double change = std::max((each.partingSpeed + closingSpeed(contact)) / response, -each.impulse);
            each.impulse += change;
            push(contact, contact.normal * change);
            largestChange = std::max(largestChange, std::abs(change) * response);
        }
        if (largestChange < settledSpeed) return;
    }
}

// Against an upright surface, friction up or down only turns the ball. A real cushion's nose leans over the ball
// to the same end: otherwise every rolling ball would climb it and hop.
void applyFriction(const Contact& contact, double normalImpulse) {
    const Vector& normal = contact.normal;
    const bool isUpright = std::abs(normal.y) < uprightSine;
    const Vector across = glm::normalize(glm::cross(isUpright ? up : Vector(1, 0, 0), normal));
    const Vector along = glm::cross(normal, across);

    const Vector spinSlip =
        sumOverBalls(contact, [&](const Body& body, double) { return glm::cross(normal, body.spin) * body.radius; });
    const Vector slip = spinSlip + relativeVelocity(contact);
    const double turning =
        sumOverBalls(contact, [](const Body& body, double) { return body.radius * body.radius / body.inertia(); });
    const double response = turning + inverseMass(contact);

    const Vector gripAcross = across * (-glm::dot(slip, across) / response);
    const Vector gripAlong =
        along * (isUpright ? -glm::dot(spinSlip, along) / turning : -glm::dot(slip, along) / response);
    const double grip = glm::length(gripAcross + gripAlong);
    const double available = materialOf(contact).friction * normalImpulse;
    const double share = grip > available ? available / grip : 1;
    push(contact, (isUpright ? gripAcross : gripAcross + gripAlong) * share);
    twist(contact, (gripAcross + gripAlong) * share);
}

} // namespace

void resolveImpacts(std::vector<Contact>& contacts, double bounceThreshold) {
    std::vector<Push> pushes;
    for (int round = 0; round < maxRounds; ++round) {
        pushes.clear();
        for (Contact& contact : contacts) {
            const double closing = closingSpeed(contact);
            if (closing <= leastClosingSpeed / 2) continue; // half: whatever a sweep calls closing is solved
            pushes.push_back({&contact, partingSpeed(contact, closing, bounceThreshold)});
        }
        if (pushes.empty()) return;
        solveTogether(pushes);
        for (const Push& each : pushes) {
            each.contact->speedChange += each.impulse * inverseMass(*each.contact);
            applyFriction(*each.contact, each.impulse);
        }
    }
}

} // namespace korvi::dynamics
