/*
 * Owns at most one obstacle and keeps it registered in the physics world for exactly as long as it
 * is held.
 */
#include "engine/scene/Collider.h"

#include "engine/dynamics/World.h"
#include "engine/math/TriangleMesh.h"
#include "engine/scene/Physics.h"

namespace korvi {

void Collider::setShape(std::unique_ptr<dynamics::Obstacle> shape) {
    clear();
    shape_ = std::move(shape);
    // Layer 3 becomes the mask 8. It is read once, so a later change of layer does not reach this
    // shape.
    shape_->layers = LayerMask{1} << object().layer;
    shape_->owner = static_cast<Component*>(this);
    physics().world().add(*shape_);
}

void Collider::setMesh(const TriangleMesh& mesh, const dynamics::Material& material) {
    std::vector<dynamics::Wall::Triangle> triangles(mesh.triangles.size() / 3);
    // Index 7 is corner 1 of triangle 2. Corners are fixed in world space here and do not follow
    // the object afterwards.
    for (std::size_t i = 0; i < triangles.size() * 3; ++i)
        triangles[i / 3][i % 3] = object().toWorld(mesh.vertices.at(mesh.triangles[i]));
    auto wall = std::make_unique<dynamics::Wall>(triangles);
    wall->material = material;
    setShape(std::move(wall));
}

void Collider::clear() {
    // The world must let go before the shape is freed.
    if (shape_) physics().world().remove(*shape_);
    shape_.reset();
}

} // namespace korvi
