#include "match/GameUIController.h"
#include "physics/InputOutput.h"
#include "physics/PhysicsManager.h"
#include "physics/ShotController.h"

namespace korvi {
namespace {

/// Of the range of elevation.
constexpr float jumpElevationShare = 0.7f;

} // namespace

float ShotController::maxVelocity() const { return isJump() ? cueBallJumpVelocity : cueBallMaxVelocity; }

/// The jump switch is on and the cue raised far enough.
bool ShotController::isJump() const {
    const float elevation = deltaAngle(0, cueVertical->localEulerAngles().x); // a level cue may read as 359.99
    return jumpFactor > 0 && elevation / (maxVertical - minVertical) > jumpElevationShare;
}

Impulse ShotController::impulseAlong(Vec3 direction) const {
    return {shotPoint, direction * force * maxVelocity() * physicsManager->ballMass};
}

float ShotController::pullBack() const { return clamp01(-cueSliderDisplacementZ / cueSlidingMaxDisplacement); }

void ShotController::setPullBack(float fraction) { clampPullBack(-fraction * cueSlidingMaxDisplacement); }

void ShotController::clampPullBack(float displacement) {
    cueSliderDisplacementZ = std::clamp(displacement, -cueSlidingMaxDisplacement, 0.0f);
    cueSlider->localPosition = savedCueSliderLocalPosition = {0, 0, cueSliderDisplacementZ};
    forceSlider.setValue(pullBack());
}

void ShotController::StretchCue() {
    const bool mouseDrawsCue = !InputOutput::isMobilePlatform && uiController->shotOnUp;
    if (!canShoot() || mouseDrawsCue) return forceSlider.setValue(0);
    cueStateType = CueStateType::StretchCue;
    stretchCue = true;
    shotFromAI = false; // the player's own strength, even for a laid-out shot
    setPullBack(forceSlider.value());
    TryCalculateShot(true);
}

void ShotController::setElevation(float pitch) {
    cameraRotationZ = std::clamp(pitch, minVertical, maxVertical);
    cueVertical->localRotation = euler({cameraRotationZ, 0, 0});
}

void ShotController::SetCueTargetingPosition(Vec3 normalizedPosition) {
    cueDisplacement->localPosition = cueDisplacementOnBall = normalizedPosition * cueBallRadius;
}

void ShotController::RessetCueForTargeting() {
    cueDisplacement->localPosition.z = 0;
    savedCueSliderLocalPosition = std::exchange(cueSlider->localPosition, Vec3(0));
}

void ShotController::RessetCueAfterTargeting() {
    cueSlider->localPosition = savedCueSliderLocalPosition;
    shotPoint = cueDisplacement->position(); // the shot button may be the very next thing pressed
}

} // namespace korvi
