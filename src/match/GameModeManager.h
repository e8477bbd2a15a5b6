#pragma once

#include "engine/scene/Component.h"

namespace korvi {

/// Chooses the table graphics of the next match.
class GameModeManager : public Component {
public:
    /// 0 is 3D, anything else 2D.
    static void SetGameMode(int modeId);
};

} // namespace korvi
