#pragma once

#include "engine/dynamics/Body.h"
#include "engine/scene/Component.h"

namespace korvi {

/// A ball of the physics world, with its sphere collider. It starts at its object's position and layer, and from
/// then on the object follows the body: move it with `setPosition`.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    /// For its size, mass, material and limits.
    dynamics::Body state;

    /// Each with the other object. A collision is over, and the velocities are those after it, by the end of the
    /// step that reports it.
    Event<GameObject&> onCollision;
    Event<GameObject&> onTriggerEnter;
    Event<GameObject&> onTriggerExit;

    float radius() const { return static_cast<float>(state.radius); }
    float mass() const { return static_cast<float>(state.mass); }

    Vec3 position() const { return state.position; }
    /// Forgets, without a word, what the body was touching.
    void setPosition(Vec3 position);
    Quat rotation() const { return state.rotation; }
    void setRotation(const Quat& rotation);

    Vec3 velocity() const { return state.velocity; }
    void setVelocity(Vec3 velocity);
    Vec3 angularVelocity() const { return state.spin; }
    void setAngularVelocity(Vec3 radiansPerSecond);
    /// Acts in the next step; setting a velocity meanwhile does not cancel it.
    void addImpulseAt(Vec3 impulse, Vec3 worldPoint) { state.strokes.push_back({impulse, worldPoint}); }

    bool isKinematic() const { return state.kinematic; }
    /// A body that stops being kinematic starts from rest.
    void setKinematic(bool kinematic);
    bool isSleeping() const { return state.asleep; }
    void sleep() { state.sleep(); }

private:
    friend class Physics;

    void onCreate() override;
    void moveObject();
};

} // namespace korvi
