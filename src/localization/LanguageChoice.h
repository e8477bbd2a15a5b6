#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

/// The settings screen's row of languages, each named in itself.
class LanguageChoice : public Component {
    void onEnable() override;
    void refresh();

    ui::Rows languages{"settings.language"};
};

} // namespace korvi
