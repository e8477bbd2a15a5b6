/*
 * Sorts pointer events between the power slider, ball in hand and aiming, and does the aiming for
 * the 2D view. InputOutput_OnMouseState is the entry: it first settles whether the event belongs
 * to the cue, then lets the slider and the ball claim it before ControlIn2D or ControlIn3D sees
 * it. canMoveCue remembers where a press began, and pointedAt keeps a mouse-driven turn going
 * while the pointer rests.
 */
#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "match/GameUIController.h"
#include "physics/Ball.h"
#include "physics/Geometry.h"
#include "physics/InputOutput.h"
#include "physics/ShotController.h"

namespace korvi {
namespace {

constexpr float nearCueBallRadii = 5;
constexpr float mouseFollowRate = 10; // of the remaining turn, per second
/// Closer than this, in radians, the cue is taken to point at the pointer.
constexpr float pointsAtPointer = 1e-3f;
/// The drag, in pixels a frame, that `rotationSpeedCurve` takes as 1.
constexpr float circularDragUnit = 100;

} // namespace

void ShotController::InputOutput_OnMouseState(MouseState state) {
    // This runs ahead of the early returns because it keeps canMoveCue up to date; a skipped
    // release would leave the press open.
    const bool forCue = isMeantForCue(state);
    mouseState = state;
    const bool resting = state == MouseState::Stay && pointedAt;
    const Vec3 restingAt = pointedAt.value_or(Vec3(0));
    // Cleared on each event, so the turn goes on only if turnCueToward sets it again.
    pointedAt.reset();
    // A release passes even outside the camera's area, so that a drag begun inside can end.
    if (state != MouseState::Up && !InputOutput::inUsedCameraScreen()) return;
    if (!canControl || shotBack.visible()) return;

    if (!InputOutput::isMobilePlatform) CheckActivateHand();
    if (state == MouseState::Up && stretchCue) releasePowerSlider();
    // Handled apart from forCue, which is false for Stay.
    if (resting && !inShot && !stretchCue && !uiController->is3D) {
        turnCueToward(restingAt);
        return TryCalculateShot(false);
    }
    // handleBallInHand stands last because it moves the ball; the cheaper tests must have ruled
    // the event in before it is called.
    if (!forCue || inShot || stretchCue || handleBallInHand(state)) return;

    if (uiController->is3D)
        ControlIn3D(state);
    else
        ControlIn2D(state);
    TryCalculateShot(false);
    // The shot is calculated just before the release that uses it. Touch is left out here, as
    // releasePowerSlider does its releasing.
    if (state == MouseState::Up && !InputOutput::isMobilePlatform && uiController->shotOnUp) release();
}

/// A press belongs, until its release, to whatever it began on: one on a control neither aims nor strikes.
bool ShotController::isMeantForCue(MouseState state) {
    if (input().pointerOverUi())
        OnCueMovementAllowedAreaExit();
    else
        OnCueMovementAllowedAreaEnter();

    switch (state) {
    // The assignment is intended: the press is recorded and answered in one step.
    case MouseState::Down: return canMoveCue = isInsideCueMovementAllowedArea;
    case MouseState::Press: return canMoveCue;
    // Answers for the press now ending and closes it, so a second release counts for nothing.
    case MouseState::Up: return std::exchange(canMoveCue, false);
    // A mouse reports one more move just before its release.
    case MouseState::Move:
        return isInsideCueMovementAllowedArea && uiController->shotOnUp && !input().pointerReleased();
    default: return false;
    }
}

void ShotController::releasePowerSlider() {
    stretchCue = false;
    cueStateType = CueStateType::Non;
    if (InputOutput::isMobilePlatform && uiController->shotOnUp) release();
}

bool ShotController::isPointerNearCueBall() const {
    const Vec2 offset(InputOutput::WorldToScreenPoint(cuePivot->position()) - InputOutput::mouseScreenPosition);
    // The limit scales with the ball on screen: one 12 pixels in radius responds within 60 pixels.
    return glm::length(offset) <= nearCueBallRadii * InputOutput::WorldToScreenRadius(cueBallRadius, cueBall->object());
}

void ShotController::ControlIn2D(MouseState state) {
    if (state == MouseState::Up) return;
    if (state != MouseState::Down) return InputOutput::isMobilePlatform ? dragAroundCueBall() : aimWithMouseIn2D(state);

    cueStateType = CueStateType::Non;
    if (cueControlType == CueControlType::FirstPerson && OctaroPoolNetworkGameAdapter::is3DGraphics &&
        isPointerNearCueBall()) {
        targetCueBall();
        // from2D tells endTargeting to switch back to the 2D view once the spin is set.
        from2D = uiController->is3D = true;
        uiController->CameraToggle();
    }
}

void ShotController::aimWithMouseIn2D(MouseState state) {
    if (state == MouseState::Press && uiController->shotOnUp) {
        const Vec3 tip = cueSlider->position();
        const Vec3 along =
            InputOutput::WorldToScreenPoint(tip + cueSlider->forward()) - InputOutput::WorldToScreenPoint(tip);
        // Projects the mouse's speed onto the cue's direction as seen on screen. Movement against
        // that direction is negative and draws the cue back; movement across it adds nothing.
        const float speed = glm::dot(InputOutput::mouseScreenSpeed, normalized({along.x, along.y, 0}));
        cueStateType = CueStateType::StretchCue;
        return clampPullBack(cueSliderDisplacementZ + speed * cueSlideSpeed * time().delta());
    }
    cueStateType = CueStateType::TargetingAtTargetBall;
    // A cue already drawn back far enough to shoot holds its aim.
    if (uiController->shotOnUp && force >= leastForce) return;

    Log::error("AI Shot ");
    turnCueToward(InputOutput::mouseWordPosition);
}

/// Eases the cue toward a point of the table. Until it points there, it goes on turning frame by frame while the
/// pointer rests.
void ShotController::turnCueToward(Vec3 point) {
    const Vec3 from = Geometry::heading(cuePivot->forward());
    const Vec3 to = Geometry::heading(point - cuePivot->position());
    // A point right at the pivot gives no direction to turn to.
    if (to == Vec3(0)) return;
    const Quat before = cuePivot->rotation();
    // turnCueTo jumps the whole way. Its result either stands, when the cue was nearly there, or
    // serves below as the target to ease to.
    turnCueTo(to);
    // atan2 of cross and dot stays accurate for tiny angles, where acos of the dot product would
    // lose them to rounding.
    if (std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) <= pointsAtPointer) return;
    cuePivot->setRotation(mix(before, cuePivot->rotation(), time().delta() * mouseFollowRate));
    pointedAt = point;
}

void ShotController::dragAroundCueBall() {
    cueStateType = CueStateType::TargetingAtTargetBall;
    const Vec3 fromBall = InputOutput::mouseScreenPosition - InputOutput::WorldToScreenPoint(cueBall->position());
    const Vec3 drag = InputOutput::mouseScreenSpeed * time().delta();
    // Turns a drag into motion around the ball. With the finger above and to the right of it, 10
    // pixels right and 4 down both run clockwise and add up to 14; below or to the left the
    // matching sign flips.
    const float clockwise = (fromBall.y > 0 ? drag.x : -drag.x) - (fromBall.x > 0 ? drag.y : -drag.y);
    const float turn = rotationSpeedCurve.evaluate(clockwise / circularDragUnit) * circularDragUnit * rotationSpeed2D;
    cuePivot->localRotation *= euler({0, turn, 0});
}

} // namespace korvi
