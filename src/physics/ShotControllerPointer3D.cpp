/*
 * Handles aiming, drawing back and spin while the table is seen in 3D. A press picks the mode,
 * held in cueStateType, and later drags follow it until the release ends it through endTargeting.
 * In first person the camera moves along: it leans in or stands back during a drag, and
 * cameraRoutine brings it home after the release. Whatever takes over the camera stops that
 * routine first, or the two would pull against each other.
 */
#include "match/GameUIController.h"
#include "physics/Ball.h"
#include "physics/InputOutput.h"
#include "physics/ShotController.h"
#include "physics/Targeting2DManager.h"

namespace korvi {
namespace {

/// A drag with at least this horizontal share turns the cue.
constexpr float turningDragShare = 0.8f;
/// The drag, in pixels a frame, that `rotationSpeedCurve` takes as 1.
constexpr float turningDragUnit = 50;
constexpr float firstPersonSlideFactor = 1.5f;
constexpr float thirdPersonReach = 10; // world units

// Fractions of the screen's height: above the first the camera leans in to aim, below the second it stands back.
constexpr float leanInAbove = 0.5f;
// At 0.45 of the height neither limit applies and the camera holds still.
constexpr float standBackBelow = 0.4f;
// Of the camera's remaining way, per second.
constexpr float leanInRate = 5;
constexpr float standBackRate = 15;
constexpr float returnRate = 10;
constexpr float cameraArrivesWithin = 0.1f; // world units

/// In pixels.
Vec3 frameDrag() { return InputOutput::mouseScreenSpeed * time().delta(); }

} // namespace

void ShotController::ControlIn3D(MouseState state) {
    if (state == MouseState::Down) return pressIn3D();
    if (state == MouseState::Up) {
        if (cueControlType == CueControlType::FirstPerson) restart(cameraRoutine, MoveCameraToStandartPosition());
        return endTargeting();
    }
    // Spin comes first: once a press has landed on the cue ball, its drags move the tip in either
    // camera mode.
    if (cueStateType == CueStateType::TargetingAtCueBall)
        dragOnCueBall();
    else if (cueControlType == CueControlType::FirstPerson)
        dragInFirstPerson(state);
    else if (cueStateType == CueStateType::StretchCue && state == MouseState::Press)
        clampPullBack(cueSliderDisplacementZ + glm::dot(Vec2(frameDrag()) * cueSlideSpeed, cueForwardInScreen));
    else
        TargetingAtTargetBallInThirdPerson();
}

void ShotController::pressIn3D() {
    cameraRoutine.stop();
    cueStateType = CueStateType::TargetingAtTargetBall;
    if (cueControlType == CueControlType::FirstPerson) {
        if (isPointerNearCueBall()) targetCueBall();
    } else if (!InputOutput::isMobilePlatform) {
        // A mouse press aims at the pointer once. The state then changes to StretchCue, so the
        // drag that follows draws the cue instead of turning it.
        TargetingAtTargetBallInThirdPerson();
        cueStateType = CueStateType::StretchCue;
        // The cue's direction on screen is fixed at the press and serves the whole drag; depth is
        // dropped because the drag has none.
        const Vec3 along = cueCamera->worldToScreenPoint(cuePivot->position() + cuePivot->forward()) -
                           cueCamera->worldToScreenPoint(cuePivot->position());
        cueForwardInScreen = normalized({along.x, along.y, 0});
    }
}

void ShotController::dragInFirstPerson(MouseState state) {
    const bool touch = InputOutput::isMobilePlatform;
    const bool pressed = state == MouseState::Press;
    const Vec3 drag = frameDrag();
    const float pointerY = InputOutput::mouseScreenPosition.y;
    const float height = pointerY / static_cast<float>(display().height);

    // A drag of 9 pixels across and 3 up has a share of about 0.95 and turns the cue; 3 across and
    // 9 up has 0.32 and goes to the branches below.
    if (std::abs(normalized(drag).x) >= turningDragShare) {
        if (!pressed) return;
        // The curve works on a share of 50 pixels, and its answer is scaled back: a drag of 25 is
        // looked up at 0.5.
        const float response = rotationSpeedCurve.evaluate(drag.x / turningDragUnit) * turningDragUnit;
        cuePivot->localRotation *= euler({0, response * (touch ? rotationSpeed3D : mouseRotationSpeed3D), 0});
    } else if (pressed && !touch && uiController->shotOnUp) {
        // Above the cue ball as well as below it: the cue is drawn back wherever the table view is pressed.
        clampPullBack(cueSliderDisplacementZ + drag.y * cueSlideSpeed * firstPersonSlideFactor);
        // Drawing back low on the screen also moves the camera away, at 0.02 seconds a frame by
        // 0.3 of the remaining way.
        if (height < standBackBelow) moveCameraToward(*cameraStandartPosition, time().delta() * standBackRate);
    } else {
        // Raising or lowering the cue returns here, so it doesn't make the camera lean in.
        return setElevation(cameraRotationZ + drag.y * rotationSpeed3D);
    }
    if (height > leanInAbove) moveCameraToward(*cueTargetingIn3DModePosition, time().delta() * leanInRate);
}

void ShotController::dragOnCueBall() {
    const Vec3 offset = (cueDisplacementOnBall + frameDrag() * targetingDisplacementSpeed) / cueBallRadius;
    // Keeps the tip on the ball's face. An offset of (1.2, 1.6) has length 2 and shrinks to (0.6,
    // 0.8), while (0.3, 0.4) is within 1 and stays as it is.
    const Vec3 onBall = offset / std::max(1.0f, glm::length(offset));
    SetCueTargetingPosition(onBall);
    targeting2DManager->SetPointTargetingPosition(-onBall);
}

void ShotController::TargetingAtTargetBallInThirdPerson() {
    if (InputOutput::isMobilePlatform) return dragAroundCueBall();
    const Ray ray = cueCamera->screenPointToRay(InputOutput::mouseScreenPosition);
    // If the ray meets nothing within reach, the cue keeps its direction.
    if (const auto hit = physics().raycast(ray.origin, ray.direction, thirdPersonReach, cueThirdPersonControlMask))
        turnCueTo(hit->point - cuePivot->position());
}

void ShotController::targetCueBall() {
    cueStateType = CueStateType::TargetingAtCueBall;
    cameraRoutine.stop();
    // A fraction of 1 places the camera at once, so the drag starts from a steady view.
    moveCameraToward(*cameraAimingPosition, 1);
    // Saves the slider's position and sets it to zero; endTargeting puts it back, so the two
    // belong in pairs.
    RessetCueForTargeting();
}

void ShotController::RessetFromTargetingAtCueBall() {
    // Outside spin mode there is no saved slider position to restore, so nothing is done.
    if (cueStateType != CueStateType::TargetingAtCueBall) return;
    if (cueControlType == CueControlType::FirstPerson) moveCameraToward(*cameraStandartPosition, 1);
    endTargeting();
}

void ShotController::endTargeting() {
    cueStateType = CueStateType::TargetingAtTargetBall;
    RessetCueAfterTargeting();
    // The exchange clears the mark, so one switch from 2D is undone once and a press that began in
    // 3D stays there.
    if (!std::exchange(from2D, false)) return;
    uiController->is3D = false;
    uiController->CameraToggle();
}

void ShotController::moveCameraToward(const GameObject& pose, float fraction) {
    GameObject& camera = cueCamera->object();
    camera.setPosition(korvi::mix(camera.position(), pose.position(), fraction));
    camera.setRotation(mix(camera.rotation(), pose.rotation(), fraction));
}

Routine ShotController::MoveCameraToStandartPosition() {
    // Easing covers a part of the remaining way per frame and so hardly ever lands exactly; the
    // loop stops when close.
    while (glm::distance(cueCamera->object().position(), cameraStandartPosition->position()) > cameraArrivesWithin) {
        moveCameraToward(*cameraStandartPosition, time().delta() * returnRate);
        co_await endOfFrame();
    }
    // Closes the last gap and also sets the final rotation, which the loop doesn't check.
    moveCameraToward(*cameraStandartPosition, 1);
}

} // namespace korvi
