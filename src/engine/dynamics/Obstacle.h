#pragma once

#include "engine/dynamics/Body.h"

#include <array>

namespace korvi::dynamics {

struct Bounds {
    Vector min{infinity};
    Vector max{-infinity};

    void include(const Vector& point);
    /// True, at least, for every point within `reach` of the box.
    bool isNear(const Vector& point, double reach) const {
        return point.z + reach >= min.z && point.z - reach <= max.z && point.x + reach >= min.x &&
               point.x - reach <= max.x && point.y + reach >= min.y && point.y - reach <= max.y;
    }
};

/// How far a point is from a surface, and the way from the surface to it.
struct Separation {
    double distance;
    Vector normal;
};

/// A convex shape that never moves.
class Obstacle : public Shape {
public:
    enum class Kind { Wall, Floor, Trigger };

    virtual ~Obstacle() = default;
    virtual Separation separationOf(const Vector& point) const = 0;

    const Kind kind;
    Bounds bounds;

protected:
    explicit Obstacle(Kind obstacleKind) : kind(obstacleKind) {}
};

/// A level rectangle. Balls lie, slide and roll on it.
class Floor final : public Obstacle {
public:
    Floor(const Vector& centre, double halfX, double halfZ);
    Separation separationOf(const Vector& point) const override;

    double height() const { return bounds.max.y; }
    bool isUnder(const Vector& point) const;

    /// How fast it brakes a spin about the vertical, in radians per second squared.
    double spinFriction = 0;
};

/// Triangles on the outside of a convex solid; sides that no ball can reach may be left out.
class Wall final : public Obstacle {
public:
    using Triangle = std::array<Vector, 3>;

    explicit Wall(const std::vector<Triangle>& triangles);
    Separation separationOf(const Vector& point) const override;

private:
    struct Face {
        Triangle corners;
        Vector normal;
        /// In the face's plane, across the edge from each corner to the next.
        std::array<Vector, 3> outward;
    };
    static Vector nearestOnFace(const Face& face, const Vector& point, double height);

    std::vector<Face> faces_;
};

/// A sphere that balls pass through. The world reports their coming and going.
class Trigger final : public Obstacle {
public:
    Trigger(const Vector& centre, double radius);
    Separation separationOf(const Vector& point) const override;

private:
    Vector centre_;
    double radius_;
};

Separation separationAlong(const Vector& offset);

} // namespace korvi::dynamics
