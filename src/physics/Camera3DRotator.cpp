/*
 * Turns the knob's offset into a turning speed and adds it up in angles that outlast the release.
 */
#include "physics/Camera3DRotator.h"

#include "physics/InputOutput.h"

namespace korvi {
namespace {

constexpr float highestTilt = -15; // degrees about z, which raise the camera

} // namespace

void Camera3DRotator::onHeld(MouseState state) {
    // Press alone, since PressAndStay or PressAndMove follows it in the same frame and would turn
    // the camera twice.
    if (state != MouseState::Press) return;
    drag();
    const Vec3 turn = cameraRotateSpeed * localPosition * time().delta();
    yRotation -= turn.x;
    zRotation = std::clamp(zRotation - turn.y, highestTilt, 0.0f);
    tableCameraCenter->localRotation = euler({0, yRotation, zRotation});
    acceptOrUndoDrag();
}

} // namespace korvi
