#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace korvi {

struct Frame;

/// Shows something at its object while it is running, as seen by the running `Camera`.
class Renderer : public Component {
public:
    /// The shape is drawn once with each.
    std::vector<MaterialRef> materials{share(Material{.transparent = true})};
    /// Among transparent things, lower orders are drawn first, and equal ones from far to near.
    int order = 0;
    enum class Views { Both, Orthographic, Perspective };
    Views shownIn = Views::Both;

    Material& material() const { return *materials.front(); }
    void setMaterial(MaterialRef material) { materials = {std::move(material)}; }

    /// Adds what is to be drawn now.
    virtual void submit(Frame& frame) const = 0;

private:
    void onCreate() final;
};

} // namespace korvi
