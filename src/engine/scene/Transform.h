/*
 * Computes placements by following the chain of parents on each call, with nothing cached, so a
 * moved parent shows at once in everything below it. Local values are what is stored; the world
 * setters convert into the parent's space first.
 */
#pragma once

#include "engine/math/Math.h"

namespace korvi {

/// A placement relative to a parent's. Members without "local" in their names are in world space.
class Transform {
public:
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};

    Vec3 position() const { return parent_ ? parent_->toWorld(localPosition) : localPosition; }
    Quat rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }
    /// Exact unless a parent is both turned against this one and scaled unevenly.
    Vec3 scale() const { return parent_ ? parent_->scale() * localScale : localScale; }
    void setPosition(Vec3 world) { localPosition = parent_ ? parent_->toLocal(world) : world; }
    void setRotation(const Quat& world) {
        // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation
        // off the world one.
        localRotation = parent_ ? glm::conjugate(parent_->rotation()) * world : world;
    }

    Vec3 right() const { return rotation() * Axis::right; }
    Vec3 up() const { return rotation() * Axis::up; }
    Vec3 forward() const { return rotation() * Axis::forward; }
    Vec3 eulerAngles() const { return eulerAnglesOf(rotation()); }
    Vec3 localEulerAngles() const { return eulerAnglesOf(localRotation); }
    void lookAt(Vec3 target, Vec3 worldUp = Axis::up) { setRotation(lookRotation(target - position(), worldUp)); }

    Vec3 toWorld(Vec3 point) const {
        // Scale, then rotation, then offset; `toLocal` undoes them in reverse. Unrotated, with
        // position 1 and scale 2 on an axis, point 3 maps to 7, and back by (7 - 1) / 2. A scale
        // of zero on an axis has no way back.
        const Vec3 inParent = localPosition + localRotation * (localScale * point);
        return parent_ ? parent_->toWorld(inParent) : inParent;
    }
    Vec3 toLocal(Vec3 world) const {
        const Vec3 inParent = parent_ ? parent_->toLocal(world) : world;
        return (glm::conjugate(localRotation) * (inParent - localPosition)) / localScale;
    }
    Mat4 matrix() const {
        Mat4 local = glm::mat4_cast(localRotation);
        // Scaling the rotation's columns equals multiplying by a scale matrix on the right, so
        // scale acts before rotation as in `toWorld`.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
        local[3] = glm::vec4(localPosition, 1);
        return parent_ ? parent_->matrix() * local : local;
    }

private:
    friend class GameObject;
    // Changed together with the object's own parent pointer in `GameObject::attachTo`; the two
    // must agree.
    const Transform* parent_ = nullptr;
};

} // namespace korvi
