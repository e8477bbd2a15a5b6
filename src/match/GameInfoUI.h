#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/Widgets.h"

namespace korvi {

/// A line of text that comes and goes over the table.
struct GameInfoUI {
    explicit GameInfoUI(const QString& name) : infoView(name), infoText(name + ".text") {}

    void show(const QString& text) {
        infoText.setText(text);
        infoView.show();
    }
    void hide() {
        infoView.hide();
        infoText.setText({});
    }

    ui::View infoView;
    ui::Label infoText;
    RoutineHandle pendingHide;
};

} // namespace korvi
