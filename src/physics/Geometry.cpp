/*
 * Works along the box's own axes, reached by undoing position and rotation but not scale, so radii
 * and half sizes compare directly.
 */
#include "physics/Geometry.h"

namespace korvi::Geometry {

Vec3 GetLocalPosition(Vec3 wordPosition, const Transform& shape) {
    return glm::conjugate(shape.rotation()) * (wordPosition - shape.position());
}

Vec3 GetWordPosition(Vec3 localPosition, const Transform& shape) {
    return shape.position() + shape.rotation() * localPosition;
}

bool SphereInCube(Vec3 position, float radius, const Transform& cube) {
    // In a box 2 wide, a sphere of radius 0.25 at x 0.75 gives an excess of exactly 0.
    const Vec3 excess = glm::abs(GetLocalPosition(position, cube)) + radius - cube.scale() / 2.0f;
    return excess.x <= 0 && excess.y <= 0 && excess.z <= 0;
}

Vec3 ClampPositionInCube(Vec3 position, float radius, const Transform& cube) {
    if (SphereInCube(position, radius, cube)) return position;
    // On an axis too short for the sphere the reach is 0, which puts it in the middle.
    const Vec3 reach = glm::max(cube.scale() / 2.0f - radius, 0.0f);
    return GetWordPosition(glm::clamp(GetLocalPosition(position, cube), -reach, reach), cube);
}

Vec3 getPerpendicularToVector(Vec3 vector, Vec3 origin) { return projectOnPlane(origin, vector); }

} // namespace korvi::Geometry
