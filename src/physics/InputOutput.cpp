/*
 * Samples the pointer once a frame and runs up to three steps on it: press, follow, release. Each
 * step refreshes the shared static values before it raises its state, so handlers can read current
 * positions from there. Without a used camera nothing is tracked or raised.
 */
#include "physics/InputOutput.h"

namespace korvi {
namespace {

Vec3 pointer() { return {input().pointerPosition(), 0}; }

// A frame that took no time counts as no movement.
Vec3 perSecond(Vec3 change) { return time().delta() > 0 ? change / time().delta() : Vec3(0); }

void trackOnScreen(const Camera& camera) {
    const Rect view = camera.pixelRect();
    InputOutput::mouseScreenPosition = pointer();
    InputOutput::mouseViewportPoint = camera.screenToViewportPoint(pointer());
    InputOutput::mouseScreenSymmetricalPosition = pointer() - Vec3(display().width, display().height, 0) / 2.0f;
    InputOutput::mouseScreenRelativePosition = pointer() - Vec3(view.x, view.y, 0);
    InputOutput::mouseScreenRelativeSymmetricalPosition =
        InputOutput::mouseScreenRelativePosition - Vec3(view.width, view.height, 0) / 2.0f;
}

void trackInWorld(const Camera& camera) {
    InputOutput::mouseWordPosition = camera.screenToWorldPoint(pointer());
    InputOutput::mouseWordRay = camera.screenPointToRay(pointer());
}

void press(const Camera& camera) {
    trackOnScreen(camera);
    trackInWorld(camera);
    // The jump from the last touch to this one is not a movement.
    InputOutput::mouseScreenSpeed = InputOutput::mouseWordSpeed = Vec3(0);
    InputOutput::OnMouseState.raise(MouseState::Down);
}

void follow(const Camera& camera) {
    // Both speeds need the previous positions, so they come before the tracking that overwrites
    // them.
    InputOutput::mouseScreenSpeed = perSecond(pointer() - InputOutput::mouseScreenPosition);
    InputOutput::mouseWordSpeed = perSecond(camera.screenToWorldPoint(pointer()) - InputOutput::mouseWordPosition);
    trackOnScreen(camera);
    trackInWorld(camera);

    const bool moved = InputOutput::mouseScreenSpeed != Vec3(0);
    if (!input().pointerHeld()) return InputOutput::OnMouseState.raise(moved ? MouseState::Move : MouseState::Stay);
    InputOutput::OnMouseState.raise(MouseState::Press);
    InputOutput::OnMouseState.raise(moved ? MouseState::PressAndMove : MouseState::PressAndStay);
}

void release(const Camera& camera) {
    trackOnScreen(camera);
    InputOutput::mouseScreenSpeed = InputOutput::mouseWordSpeed = Vec3(0);
    // The ray is cleared, while mouseWordPosition keeps its last value.
    InputOutput::mouseWordRay = {};
    InputOutput::OnMouseState.raise(MouseState::Up);
}

} // namespace

void InputOutput::onCreate() {
    if (_usedCamera && !usedCamera) usedCamera = _usedCamera; // the HUD may have chosen the view already
    isMobilePlatform = _isMobilePlatform || display().isMobile;
}

void InputOutput::onUpdate() {
    if (!usedCamera) return;
    // A handler may switch the camera, so each step asks for it anew.
    if (input().pointerPressed()) press(*usedCamera);
    // A finger has no position between touches, so on a mobile platform following stops with the
    // hold. A mouse is followed all the time.
    if (input().pointerHeld() || !isMobilePlatform) follow(*usedCamera);
    if (input().pointerReleased()) release(*usedCamera);
}

Vec3 InputOutput::mouseViewportSymmetricalPoint() { return {Vec2(mouseViewportPoint) - 0.5f, 0}; }

bool InputOutput::inUsedCameraScreen() {
    return usedCamera && Rect{0, 0, 1, 1}.contains(usedCamera->screenToViewportPoint(pointer()));
}

Vec3 InputOutput::WorldToScreenPoint(Vec3 world) { return usedCamera->worldToScreenPoint(world); }

float InputOutput::WorldToScreenRadius(float radius, const Transform& sphere) {
    // The rim point lies to the camera's right, at the same depth as the centre, so the radius is
    // not foreshortened.
    const Vec3 rim = sphere.position() + usedCamera->object().right() * radius;
    return glm::distance(WorldToScreenPoint(sphere.position()), WorldToScreenPoint(rim));
}

} // namespace korvi
