/*
 * Turns the display's safe area from pixels into shares of the window and hands it to QML, on
 * enabling and at orientation changes that alter it.
 */
#include "screens/SafeArea.h"

#include "screens/DeviceChange.h"

namespace korvi {

void SafeArea::onEnable() {
    listen(DeviceChange::OnOrientationChange, &SafeArea::OnOrientationChange);
    OnOrientationChange();
}

void SafeArea::OnOrientationChange() {
    if (std::exchange(lastSafeArea, GetSafeArea()) != GetSafeArea()) UpdateSizeToSafeArea();
}

void SafeArea::UpdateSizeToSafeArea() {
    const Vec2 canvasSize(display().width, display().height);
    const Vec2 corner(lastSafeArea.x, lastSafeArea.y);
    // With a height of 1000, a safe area from y 40 and 900 high spans 0.04 to 0.94 from the
    // bottom. Flipped for QML, its top is at 0.06 and its bottom at 0.96.
    const Vec2 anchorMin = glm::clamp(corner / canvasSize, 0.0f, 1.0f);
    const Vec2 anchorMax =
        glm::clamp((corner + Vec2(lastSafeArea.width, lastSafeArea.height)) / canvasSize, 0.0f, 1.0f);
    // QML measures from the top.
    safeAreaRect.setExtra("frame",
                          QRectF(QPointF(anchorMin.x, 1 - anchorMax.y), QPointF(anchorMax.x, 1 - anchorMin.y)));
}

} // namespace korvi
