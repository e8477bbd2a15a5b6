#pragma once

#include "engine/math/TriangleMesh.h"
#include "engine/scene/Collider.h"

namespace korvi {

/// Makes a cushion collide with the very mesh that is drawn for it.
class BoardCollider : public Collider {
public:
    TriangleMesh visibleMesh;
    dynamics::Material material;

private:
    void onCreate() override { setMesh(visibleMesh, material); }
};

} // namespace korvi
