/*
 * Fits the table into the part of the window that the HUD leaves free, anew each frame, so a
 * resized window needs no event.
 */
#include "physics/Camera2DFraming.h"

#include "engine/scene/Camera.h"
#include "physics/TableLayout.h"

namespace korvi {
namespace {

using namespace TableLayout;

// Design units; the free corners are the lower left and the upper right.
constexpr Vec2 designSize{1280, 720};
constexpr Vec2 takenBelow{104, 6};
constexpr Vec2 takenAbove{112, 106};

constexpr Vec2 tableLeast{-outerHalfLength, trayZ - 1.5f * ballRadius};
constexpr Vec2 tableGreatest{outerHalfLength, outerHalfWidth};
constexpr float cameraHeight = 3;

} // namespace

void Camera2DFraming::onCreate() {
    object().get<Camera>()->orthographic = true;
    object().localRotation = lookRotation(-Axis::up, Axis::forward);
    onUpdate();
}

void Camera2DFraming::onUpdate() {
    const Vec2 pixels(display().width, display().height);
    // The window in design units, never smaller than the design on either axis: 1000 by 1000
    // pixels become 1280 by 1280.
    const Vec2 screen = pixels / std::min(pixels.x / designSize.x, pixels.y / designSize.y);
    const Vec2 needed = (tableGreatest - tableLeast) / (screen - takenBelow - takenAbove);
    const float worldPerUnit = std::max(needed.x, needed.y);
    // The HUD takes 100 units more above than below, so the camera moves up by 50 and the table
    // appears lower.
    const Vec2 centre = (tableLeast + tableGreatest + (takenAbove - takenBelow) * worldPerUnit) / 2.0f;
    object().localPosition = {centre.x, cameraHeight, centre.y};
    object().get<Camera>()->orthographicSize = screen.y * worldPerUnit / 2;
}

} // namespace korvi
