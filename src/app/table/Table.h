#pragma once

#include "engine/core/Handle.h"

#include <vector>

namespace korvi {

class Ball;
class GameObject;
class PhysicsManager;

/// What the physical table is made of, for the builders of its looks, its cue and its match.
struct Table {
    Handle<PhysicsManager> physicsManager;
    /// By id. A ball's object is where the ball is shown, and its scale is the ball's diameter.
    std::vector<Handle<Ball>> balls;
    /// The parent of the balls' objects.
    Handle<GameObject> ballsContainer;
    /// The boxes that hold the cue ball in hand.
    Handle<GameObject> playingSurface, breakArea;
};

/// Cloth, cushions, pockets and racked balls, none of them visible yet.
Table buildTableBodies();

} // namespace korvi
