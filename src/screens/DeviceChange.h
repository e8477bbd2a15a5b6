#pragma once

#include "engine/scene/Component.h"

namespace korvi {

/// Watches the screen's size and orientation for the whole run. Turns to portrait are not reported.
class DeviceChange : public SingleComponent<DeviceChange> {
public:
    static inline Event<Vec2> OnResolutionChange;
    static inline Event<Orientation> OnOrientationChange;

private:
    void onCreate() override;
    void onStart() override { start(CheckForChange()); }
    static Routine CheckForChange();
};

} // namespace korvi
