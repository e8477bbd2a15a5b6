#pragma once

#include "engine/scene/Component.h"

namespace korvi {

class PhysicsManager;
namespace BallPool {
class GameManager;
}

class BallPoolBallsSortingManager {
public:
    virtual ~BallPoolBallsSortingManager() = default;
    virtual void SortBalls() = 0;
};

/// Racks the balls for eight-ball, numbers them, and ties each to its body. A step of building the table.
class OctaroPoolBallsSortingManager : public Component, public BallPoolBallsSortingManager {
public:
    /// The parents of the balls' objects and of their bodies, both in the order of the ids.
    Handle<GameObject> balls, BallsListener;
    Handle<PhysicsManager> physicsManager;
    /// Added to the radius between neighbours in a row.
    float ballsDistance = 0;
    Handle<GameObject> cueBallPosition, pyramidFirstBallPosition;
    /// May be absent.
    Handle<BallPool::GameManager> gameManager;

    /// Throws when there are too many balls, or one lacks a component.
    void SortBalls() override;

    /// Where an object ball lies in the rack, from its apex.
    static Vec3 rackOffset(int ballId, float spacing);
};

} // namespace korvi
