#pragma once

#include "engine/scene/Rigidbody.h"
#include "physics/MechanicalState.h"

namespace korvi {

class PhysicsManager;
class PocketListener;

/// The physics side of a ball. It reports its body's motion and contacts through the `PhysicsManager`; in a replay
/// or a copy of the opponent's shot, the contacts come from ball states instead.
class BallListener : public Component {
public:
    /// 0 the cue ball, 1 to 7 solids, 8 the black, 9 to 15 stripes.
    int id = 0;
    Handle<Rigidbody> body;
    /// The pocket whose run holds the ball.
    Handle<PocketListener> pocket;
    Handle<PhysicsManager> physicsManager;
    float radius = 0;
    int pocketId = noPocket;
    /// The last contact: a ball's id, `cushionContact` or `noContact`.
    int hitShapeId = noContact;

    /// As a share of `PhysicsManager::ballMaxVelocity`.
    Vec3 normalizedVelocity() const;

    // Each records the contact and reports it. A ball in a pocket does neither.
    void OnHitBall(BallListener& ball);
    void OnHitBoard();
    void OnEnterPocket(PocketListener& entered);

private:
    void onCreate() override;
    void onPhysicsStep() override;

    void onCollision(GameObject& other);
    void onTriggerEnter(GameObject& other);
    void onTriggerExit(GameObject& other);
    bool reportsOwnContacts() const;

    bool inMove = false;
};

} // namespace korvi
