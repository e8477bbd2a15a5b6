#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

/// On a phone, makes the list of that name stop as soon as the finger lifts.
class ScrollRectMobileSetter : public Component {
public:
    explicit ScrollRectMobileSetter(const QString& listName) : list(listName) {}

private:
    void onStart() override {
        if (display().isMobile) list.setExtra("inertia", false);
    }

    ui::Rows list;
};

} // namespace korvi
