/*
 * Asks every top-level window to call for the user's attention for one second.
 */
#include "platform/Vibration.h"

#include <QGuiApplication>
#include <QWindow>

namespace korvi::platform {

void vibrate() {
    constexpr int alertTime = 1000; // milliseconds
    for (QWindow* window : QGuiApplication::topLevelWindows()) window->alert(alertTime);
}

} // namespace korvi::platform
