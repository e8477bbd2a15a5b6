#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace korvi {

class MeshRenderer : public Renderer {
public:
    MeshRef mesh;
    /// Scenery is drawn once and kept for as long as it and the camera stay as they are.
    bool isScenery = false;
    /// Scenery that moving things can pass behind.
    bool hidesOthers = false;
    /// It is held above the ground of the scene's `Lamp`: it darkens that, and from above it covers all scenery.
    bool castsShadow = false;

    void submit(Frame& frame) const override;
};

} // namespace korvi
