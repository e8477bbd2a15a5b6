#pragma once

#include "engine/dynamics/Contact.h"

#include <optional>

namespace korvi::dynamics {

/// Something that happened to `body` during a step.
struct Report {
    enum class Kind {
        /// Two balls give two reports, the one added first going first.
        Collision,
        /// Of a trigger, or of the thin shell round a wall that the ball has struck.
        Enter,
        Exit,
    };
    Kind kind;
    Body* body;
    Shape* other;

    bool operator==(const Report&) const = default;
};

struct CastResult {
    double distance;
    Vector point, normal;
    Shape* shape;
};

/// Balls among fixed obstacles. Within a step balls move in straight lines, and the step is cut at every impact:
/// nothing is missed at any speed. The same calls give the same results, bit for bit, in every build.
class World {
public:
    double gravity = 9.81;
    /// No slower impact bounces.
    double bounceThreshold = 0.01;
    /// A ball on a floor falls asleep once its centre and its surface are both slower than this.
    double sleepThreshold = 0.01;

    // The world does not own its shapes.
    void add(Body& body) { bodies_.push_back(&body); }
    void add(Obstacle& obstacle);
    void remove(const Shape& shape);
    const std::vector<Body*>& bodies() const { return bodies_; }
    /// For a ball that was moved from outside: it has left, without a report, whatever it was touching.
    void forgetTouches(const Shape& shape);

    /// Gives what happened, in the order in which it did. The list lasts until the next step.
    const std::vector<Report>& step(double duration);

    /// The first thing on those layers that the sphere meets along the unit direction. It passes through triggers,
    /// shapes that are not solid, and whatever it overlaps at its origin.
    std::optional<CastResult> cast(const Vector& origin, double radius, const Vector& direction, double maxDistance,
                                   std::uint32_t layers) const;

private:
    /// `body` is absent when nothing is struck in time.
    struct NextImpact {
        double time;
        Body* body = nullptr;
    };

    void applyForces(Body& body, double duration) const;
    NextImpact findNextImpact(double limit) const;
    double timeToObstacles(const Body& body, double reach, double limit) const;
    void advance(double duration);
    void resolveAround(Body& struck);
    void gatherContacts(std::vector<Body*>& cluster, std::size_t index);

    void reportImpact(const Contact& contact);
    void reportExits();
    void reportEntries(Body& body, double travel, double duration);
    /// False when the two were touching already.
    bool beginTouch(const Contact& contact);

    std::vector<Body*> bodies_;
    std::vector<Obstacle*> solids_;
    std::vector<Floor*> floors_;
    std::vector<Obstacle*> triggers_;

    std::vector<Contact> contacts_;
    /// The pairs that have met and not parted yet.
    std::vector<Contact> touches_;
    std::vector<Report> reports_;
};

} // namespace korvi::dynamics
