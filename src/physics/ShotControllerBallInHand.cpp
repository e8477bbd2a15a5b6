/*
 * Lets the player lift the cue ball and put it down elsewhere while the rules grant ball in hand.
 * CheckActivateHand places the hand icon and decides whether it shows, and handleBallInHand turns
 * press, drag and release into picking up, moving and dropping the ball. The ballInHand flag ties
 * those steps together: a press near enough sets it and the release clears it. moveCueBall and
 * settleCueBall do the actual placing, and computed shots and the opponent's messages go through
 * them too.
 */
#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "match/GameManager.h"
#include "match/GameUIController.h"
#include "physics/Ball.h"
#include "physics/Geometry.h"
#include "physics/InputOutput.h"
#include "physics/ShotController.h"
#include "physics/Turn.h"

namespace korvi {
namespace {

constexpr float handOffsetInBallRadii = 4;
// In the icon's radii. The band between them keeps it from flickering.
constexpr float showHandWithin = 3;
constexpr float hideHandBeyond = 3.5f;
constexpr float pointerReach = 3; // world units along the pointer's ray

/// In the icon's radii on screen.
float pointerDistanceFrom(const GameObject& icon) {
    const Vec2 offset(InputOutput::WorldToScreenPoint(icon.position()) - InputOutput::mouseScreenPosition);
    // Both lengths are measured on screen, so zoom cancels out: a pointer 100 pixels from an icon
    // 40 pixels in radius gives 2.5.
    return glm::length(offset) / InputOutput::WorldToScreenRadius(icon.scale().x / 2, icon);
}

// Down is left out, so the press that may pick up the ball doesn't hide the icon.
bool isHeld(MouseState state) {
    return state == MouseState::Press || state == MouseState::PressAndStay || state == MouseState::PressAndMove;
}

} // namespace

void ShotController::CheckActivateHand() {
    const bool touch = InputOutput::isMobilePlatform;
    placeHand(uiController->is3D || touch || !uiController->shotOnUp);

    const bool pressing = touch ? mouseState != MouseState::Up : isHeld(mouseState);
    const bool busy = cueStateType == CueStateType::TargetingAtCueBall || cueStateType == CueStateType::StretchCue;
    const bool offered = Turn::hasBallInHand() && !ballInHand && !shotBack.visible() && !pressing && !busy;
    // At 3.2 radii a visible hand stays visible and a hidden one stays hidden.
    const float reach = hand->activeSelf() ? hideHandBeyond : showHandWithin;
    hand->setActive(offered && (touch || pointerDistanceFrom(*hand) < reach));
}

/// A cue that follows the mouse would swing an icon beside it away from the pointer; there it stays below the ball.
void ShotController::placeHand(bool besideCue) {
    const Vec3 side = besideCue ? cuePivot->right() : -Axis::forward;
    const Vec3 spot = cuePivot->position() + side * handOffsetInBallRadii * cueBallRadius;
    // Only x and z follow the cue ball; the icon keeps the height it already has.
    hand->setPosition({spot.x, hand->position().y, spot.z});
    hand->setRotation(lookRotation(glm::cross(side, Axis::up)));
}

/// True when the pointer is busy with the ball.
bool ShotController::handleBallInHand(MouseState state) {
    if (!Turn::hasBallInHand()) return false;
    // A press that picks up the ball also ends in true, so the caller doesn't aim with it.
    if (state == MouseState::Down && !ballInHand) TryingToSelectBall();
    if (!ballInHand) return false;
    if (state == MouseState::Press) TryingToMoveBall();
    if (state == MouseState::Up) UnselectBall();
    return true;
}

void ShotController::TryingToSelectBall() {
    const bool pressSetsSpin =
        OctaroPoolNetworkGameAdapter::is3DGraphics && cueControlType == CueControlType::FirstPerson;
    // Where a press on the cue ball sets spin, the icon is the one way to pick the ball up.
    ballInHand = pointerDistanceFrom(*hand) < 1 || (!pressSetsSpin && isPointerNearCueBall());
    if (!ballInHand) return;
    // A release without any drag then puts the ball back where it was.
    ballPosition = cueBall->position();
    OnSelectBall.raise();
}

void ShotController::TryingToMoveBall() {
    const Ray ray = InputOutput::mouseWordRay;
    const auto cloth = physics().raycast(ray.origin, ray.direction, pointerReach, clothLayer);
    // Off the cloth, or with a ball in the ray's way, the cue ball waits at its last accepted
    // spot.
    if (!cloth || physics().sphereCast(ray.origin, cueBallRadius, ray.direction, pointerReach, ballLayer)) return;

    // The hit point lies on the cloth, so the centre is raised by one radius along the normal
    // before it is clamped.
    const Vec3 spot = Geometry::ClampPositionInCube(cloth->point + cloth->normal * cueBallRadius, cueBallRadius,
                                                    Turn::isBreak() ? *firstMoveSpace : *clothSpace);
    // This comes after the clamp, which may have pushed the spot into another ball. With radii of
    // 0.03, centres 0.05 apart are refused and 0.07 apart accepted. Pocketed balls don't count.
    const bool taken = std::ranges::any_of(gameManager->balls, [&](const Handle<Ball>& ball) {
        return ball != cueBall && !ball->inPocket() &&
               glm::distance(ball->position(), spot) < ball->radius + cueBallRadius;
    });
    if (!taken) moveCueBall(ballPosition = smoothBallPosition = spot);
}

void ShotController::UnselectBall() {
    ballInHand = false;
    settleCueBall(ballPosition);
    OnUnselectBall.raise();
}

void ShotController::moveCueBall(Vec3 position) {
    cueBall->setPosition(position);
    cueBall->OnState(BallState::SetState);
}

void ShotController::settleCueBall(Vec3 position) {
    // Both positions are set together, so that glideCueBall has no leftover way to cover and can't
    // drag the ball off again.
    moveCueBall(ballPosition = smoothBallPosition = position);
    addressCueBall();
}

} // namespace korvi
