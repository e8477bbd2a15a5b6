#pragma once

#include "engine/render/Renderer.h"

namespace korvi {

/// The engine service that knows every renderer, oldest first.
class RenderList {
public:
    void add(Renderer& renderer) {
        prune();
        renderers_.emplace_back(renderer);
    }

    const std::vector<Handle<Renderer>>& all() {
        prune();
        return renderers_;
    }

private:
    void prune() {
        std::erase_if(renderers_, [](const Handle<Renderer>& renderer) { return !renderer; });
    }

    std::vector<Handle<Renderer>> renderers_;
};

} // namespace korvi
