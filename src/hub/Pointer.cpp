/*
 * Counts how long a press on the entry is held and raises OnSelecButton on release, unless the
 * hold has passed 0.2 seconds.
 */
#include "hub/Pointer.h"

namespace korvi {
namespace {

constexpr float longestTap = 0.2f; // seconds

} // namespace

void Pointer::onCreate() {
    if (!display().isMobile) destroy();
}

void Pointer::OnPointerDown() {
    downTime = 0;
    down = true;
}

void Pointer::onUpdate() {
    if (down && input().pointerHeld()) {
        downTime += time().delta();
        down = downTime <= longestTap;
    }
    // The exchange clears the press, so one press raises the event at most once.
    if (input().pointerReleased() && std::exchange(down, false)) OnSelecButton.raise(*this);
}

} // namespace korvi
