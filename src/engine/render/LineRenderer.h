#pragma once

#include "engine/render/Renderer.h"

namespace korvi {

/// A smooth-edged polyline in its material's colour.
class LineRenderer : public Renderer {
public:
    /// In world space; fewer than two draw nothing.
    std::vector<Vec3> points;
    /// In world units.
    float width = 0.006f;

    void submit(Frame& frame) const override;
};

} // namespace korvi
