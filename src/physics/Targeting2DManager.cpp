/*
 * Passes drags on the spin pad to the shot controller as a cue tip position, between a reset on
 * press and another on release.
 */
#include "physics/Targeting2DManager.h"

#include "physics/InputOutput.h"
#include "physics/ShotController.h"

namespace korvi {

void Targeting2DManager::SetCuePosition(Vec3 normalizedPosition) {
    shotController->SetCueTargetingPosition(normalizedPosition);
}

void Targeting2DManager::onPressed() { shotController->RessetCueForTargeting(); }

void Targeting2DManager::onHeld(MouseState state) {
    // A radius of zero would make the division below meaningless.
    if (state != MouseState::PressAndMove || radius <= 0) return;
    drag();
    acceptOrUndoDrag();
    SetCuePosition(-localPosition / radius);
}

void Targeting2DManager::onReleased() { shotController->RessetCueAfterTargeting(); }

} // namespace korvi
