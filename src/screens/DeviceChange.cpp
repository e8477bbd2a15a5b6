/*
 * Compares the display with the last noted state once a frame, and raises an event when the size
 * or a landscape orientation has changed.
 */
#include "screens/DeviceChange.h"

namespace korvi {

void DeviceChange::onCreate() {
    if (claimInstance()) object().keepAcrossScenes();
}

Routine DeviceChange::CheckForChange() {
    Vec2 resolution(display().width, display().height);
    Orientation previous = display().orientation;
    while (true) {
        const Vec2 size(display().width, display().height);
        if (std::exchange(resolution, size) != size) OnResolutionChange.raise(size);

        const Orientation orientation = display().orientation;
        const bool portrait = orientation == Orientation::Portrait || orientation == Orientation::PortraitUpsideDown;
        // Portrait leaves `previous` untouched: landscape left, portrait, landscape left raises
        // nothing, while ending in landscape right raises one event.
        if (!portrait && std::exchange(previous, orientation) != orientation) OnOrientationChange.raise(orientation);
        co_await endOfFrame();
    }
}

} // namespace korvi
