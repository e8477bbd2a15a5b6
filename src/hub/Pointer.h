#pragma once

#include "engine/scene/Component.h"

namespace korvi {

/// Tells a tap on a list entry from the start of a scroll. On a desktop it removes itself.
class Pointer : public Component {
public:
    Event<Pointer&> OnSelecButton;

    /// To be called when a press begins on the entry.
    void OnPointerDown();

private:
    void onCreate() override;
    void onUpdate() override;

    float downTime = 0; // seconds
    bool down = false;
};

} // namespace korvi
