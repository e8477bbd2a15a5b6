#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

/// The settings screen's choice between the 2D and the 3D table, which is remembered across runs.
class GraphicsChoice : public Component {
public:
    /// Puts the stored choice into force at once: the menu's other components read it when they are created.
    GraphicsChoice();

private:
    void choose(int modeId);
    void showChoice();

    ui::Toggle flat{"settings.graphics2D"};
    ui::Toggle spatial{"settings.graphics3D"};
};

} // namespace korvi
