#pragma once

#include "engine/ui/Widgets.h"

namespace korvi {

/// A passing message: the view `name` and its label "<name>.text".
struct GameInfoUI {
    explicit GameInfoUI(const QString& name) : infoView(name), infoText(name + ".text") {}

    ui::View infoView;
    ui::Label infoText;
};

} // namespace korvi
