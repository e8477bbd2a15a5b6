#pragma once

#include "engine/scene/Component.h"

namespace korvi {

/// Tracks whether a touch lies on the interface.
class GraphicRaycastObject : public SingleComponent<GraphicRaycastObject> {
public:
    bool IsMouseOnGraphics = false;

private:
    void onCreate() override { claimInstance(); }
    void onUpdate() override {
        IsMouseOnGraphics = display().isMobile && input().pointerHeld() && input().pointerOverUi();
    }
};

} // namespace korvi
