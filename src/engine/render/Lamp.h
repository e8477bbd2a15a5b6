#pragma once

#include "engine/render/Frame.h"
#include "engine/render/Renderer.h"

namespace korvi {

/// The scene's one light, at its object. Its material's colour is what the ground throws back onto spheres.
class Lamp : public Renderer {
public:
    /// Half the size, along x and z, of the ground at height 0 on which shadows fall.
    Vec2 groundHalfSize{0};

    void submit(Frame& frame) const override {
        frame.stage.light = {object().position(), groundHalfSize, material().color};
    }
};

} // namespace korvi
