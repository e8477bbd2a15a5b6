#pragma once

#include "engine/render/Renderer.h"

namespace korvi {

/// A perfectly round, smooth-edged sphere around its object.
class SphereRenderer : public Renderer {
public:
    /// In world units, whatever the object's scale.
    float radius = 0.04f;
    /// The part of the picture, in fractions, that shows the sphere from above. Its underside looks the same.
    Rect pictureArea{0, 0, 1, 1};

    void submit(Frame& frame) const override;
};

} // namespace korvi
