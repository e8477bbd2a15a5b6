#pragma once

#include "engine/ui/Widgets.h"

namespace korvi {

/// The player's coins: `CoinBar { name: ... }`. Every screen of the menu may show the one named "coinBar".
struct UIInfoBar {
    explicit UIInfoBar(const QString& name) : currentCoin(name) {}

    ui::Label currentCoin;
};

} // namespace korvi
