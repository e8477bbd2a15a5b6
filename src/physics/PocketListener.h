#pragma once

#include "engine/scene/Component.h"

namespace korvi {

/// Sits on a pocket's trigger volume.
class PocketListener : public Component {
public:
    /// Its index in `PhysicsManager::pocketListeners`.
    int id = 0;
    Handle<GameObject> pocketTarget;

    /// The point that a shot into this pocket aims at.
    Vec3 target() const { return pocketTarget->position(); }
};

} // namespace korvi
