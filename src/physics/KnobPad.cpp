#include "physics/KnobPad.h"

#include "physics/InputOutput.h"
#include "physics/ShotController.h"

namespace korvi {
namespace {

constexpr float knobTravelPerPixel = 0.3f; // design units

} // namespace

void KnobPad::onCreate() {
    listen(rectTransform.onPress, &KnobPad::OnPointerDown);
    listen(rectTransform.onReport, [this] { radius = rectTransform.reported("radius").toFloat(); });
    showKnobAt(Vec3(0));
}

void KnobPad::onEnable() {
    localPosition = checkLocalPosition;
    listen(InputOutput::OnMouseState, &KnobPad::InputOutput_OnMouseState);
}

void KnobPad::onDisable() {
    // The flag outlives the scene, which may end under the player's finger.
    if (std::exchange(canControl, false)) ShotController::canControl = true;
}

void KnobPad::OnPointerDown() {
    canControl = true;
    ShotController::canControl = false;
    onPressed();
}

void KnobPad::InputOutput_OnMouseState(MouseState state) {
    if (!canControl) return;
    if (state != MouseState::Up) return onHeld(state);
    canControl = false;
    ShotController::canControl = true;
    onReleased();
}

void KnobPad::drag() { localPosition -= knobTravelPerPixel * InputOutput::mouseScreenSpeed * time().delta(); }

void KnobPad::acceptOrUndoDrag() {
    const float currentRadius = glm::length(Vec2(localPosition));
    showKnobAt(currentRadius < radius ? localPosition : checkLocalPosition);
}

// Also ends a hold: the finger that is still on the pad has nothing more to say to the cue, which may now be another
// player's.
void KnobPad::Resset() {
    showKnobAt(Vec3(0));
    canControl = false;
    ShotController::canControl = true;
}

void KnobPad::SetPointTargetingPosition(Vec3 normalizedPosition) {
    const Vec2 offset(normalizedPosition);
    showKnobAt({offset / std::max(1.0f, glm::length(offset)) * radius, 0});
}

void KnobPad::showKnobAt(Vec3 offset) {
    localPosition = checkLocalPosition = offset;
    rectTransform.setExtra("knob", QPointF(offset.x, offset.y));
}

} // namespace korvi
