#pragma once

#include "engine/core/Texture.h"
#include "engine/math/Math.h"

namespace korvi {

/// How a surface looks. Renderers share it, so a change shows wherever it is used.
struct Material {
    enum class Shading {
        Flat,      // the picture as it is; its light is painted in
        Lit,       // under the scene's lamp
        Rounded,   // as `Lit`, with smooth outlines; for turned shapes that move
        Glass,     // a see-through sphere with a bright rim
        Invisible, // only hides what lies behind it
    };

    Shading shading = Shading::Flat;
    /// Multiplies the picture.
    Color color{1};
    /// Plain white when empty.
    Texture texture = {};
    /// The strength of highlights, from 0 (cloth) to 1 (lacquer).
    float gloss = 0;
    /// Blended over what is behind it.
    bool transparent = false;
    /// Never hidden by other things.
    bool onTop = false;
    /// The picture tiles the surface.
    bool repeats = false;

    bool operator==(const Material&) const = default;
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef share(Material material) { return std::make_shared<Material>(std::move(material)); }

} // namespace korvi
