/*
 * Ties a dynamics body to its scene object: creation copies the object's placement and layer into
 * the body and adds it to the world, and later moves go from body to object.
 */
#include "engine/scene/Rigidbody.h"

#include "engine/dynamics/World.h"
#include "engine/scene/Physics.h"

namespace korvi {

// `state` still exists in the destructor's body, so the world lets go of it before it dies.
Rigidbody::~Rigidbody() { physics().world().remove(state); }

void Rigidbody::onCreate() {
    state.position = object().position();
    state.rotation = object().rotation();
    state.layers = LayerMask{1} << object().layer;
    state.owner = static_cast<Component*>(this);
    physics().world().add(state);
}

void Rigidbody::moveObject() {
    object().setPosition(position());
    object().setRotation(rotation());
}

void Rigidbody::setPosition(Vec3 position) {
    state.position = position;
    physics().world().forgetTouches(state);
    object().setPosition(position);
}

void Rigidbody::setRotation(const Quat& rotation) {
    state.rotation = rotation;
    object().setRotation(rotation);
}

void Rigidbody::setVelocity(Vec3 velocity) {
    state.velocity = velocity;
    // Setting a zero velocity does not wake a sleeping body.
    if (velocity != Vec3(0)) state.asleep = false;
}

void Rigidbody::setAngularVelocity(Vec3 radiansPerSecond) {
    state.spin = radiansPerSecond;
    if (radiansPerSecond != Vec3(0)) state.asleep = false;
}

void Rigidbody::setKinematic(bool kinematic) {
    // The exchange yields the old value, so only a change from kinematic to not kinematic gets
    // here.
    if (std::exchange(state.kinematic, kinematic) && !kinematic) state.sleep();
}

} // namespace korvi
