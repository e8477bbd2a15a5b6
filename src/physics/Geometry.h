#pragma once

#include "engine/scene/Transform.h"

/// A placement read as a box: its position is the centre and its scale the size. Box coordinates are world
/// distances along the box's axes.
namespace korvi::Geometry {

Vec3 GetLocalPosition(Vec3 wordPosition, const Transform& shape);
Vec3 GetWordPosition(Vec3 localPosition, const Transform& shape);
/// Touching a face from inside counts as inside.
bool SphereInCube(Vec3 position, float radius, const Transform& cube);
/// The nearest position at which the sphere is inside.
Vec3 ClampPositionInCube(Vec3 position, float radius, const Transform& cube);
/// The part of `origin` that is perpendicular to `vector`.
Vec3 getPerpendicularToVector(Vec3 vector, Vec3 origin);

/// Without its vertical part.
inline Vec3 flat(Vec3 vector) { return {vector.x, 0, vector.z}; }
/// The level unit vector that points the same way.
inline Vec3 heading(Vec3 vector) { return normalized(flat(vector)); }

} // namespace korvi::Geometry
