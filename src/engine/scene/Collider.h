#pragma once

#include "engine/dynamics/Obstacle.h"
#include "engine/scene/Component.h"

namespace korvi {

struct TriangleMesh;

/// Puts a fixed obstacle into the physics world, on its object's layer. Set the layer before the shape.
class Collider : public Component {
public:
    ~Collider() override { clear(); }

    /// In world space. It replaces the collider's former shape.
    void setShape(std::unique_ptr<dynamics::Obstacle> shape);
    /// A wall, in the object's own space.
    void setMesh(const TriangleMesh& mesh, const dynamics::Material& material);

private:
    void clear();

    std::unique_ptr<dynamics::Obstacle> shape_;
};

} // namespace korvi
