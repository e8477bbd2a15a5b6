#pragma once

#include "engine/render/Renderer.h"

namespace korvi {

/// A square picture that faces the camera. Its side is its object's world scale on x.
class SpriteRenderer : public Renderer {
public:
    void submit(Frame& frame) const override;
};

} // namespace korvi
