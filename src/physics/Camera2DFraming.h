#pragma once

#include "engine/scene/Component.h"

namespace korvi {

/// Keeps its object's camera straight above the table, which fills the room that the HUD leaves in any window.
class Camera2DFraming : public Component {
    void onCreate() override;
    void onUpdate() override;
};

} // namespace korvi
