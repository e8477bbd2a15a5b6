#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

/// Keeps the screens clear of notches and rounded corners: tells Main.qml which part of the window to use.
class SafeArea : public Component {
public:
    Rect GetSafeArea() const { return display().safeArea; }

private:
    void onEnable() override;
    void OnOrientationChange();
    void UpdateSizeToSafeArea();

    ui::Widget safeAreaRect{"safeArea"};
    Rect lastSafeArea;
};

} // namespace korvi
