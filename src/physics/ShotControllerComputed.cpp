/*
 * Plays out a shot the computer has chosen. OnStartCalculateAI takes the controls away,
 * OnShotChosen fixes the strength, and the playOut coroutine then carries the cue ball, swings the
 * cue and lays out the exact shot. After that the shot may be struck at once or left for the
 * player to strike. While playOutRoutine runs, strikeComputedShot can skip to its end and
 * callOffComputedShot can undo it, which is why initialCueBallPos is saved before it starts.
 */
#include "hub/DataManager.h"
#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "match/GameUIController.h"
#include "match/OctaroPoolAIManager.h"
#include "physics/Ball.h"
#include "physics/Geometry.h"
#include "physics/PhysicsManager.h"
#include "physics/ShotController.h"
#include "physics/Turn.h"

namespace korvi {
namespace {

constexpr float acrossBoardDistance = 3;
constexpr float shortestThought = 0.3f; // seconds
constexpr float longestThought = 1;
constexpr float pauseBeforeAiming = 0.5f;
constexpr int largestScatterDivisor = 3;

/// Eases from 0 to 1 in that time; now and then it has second thoughts on the way, as a person would.
Curve lerpMovementCurve(float duration) {
    constexpr float hesitationChance = 0.2f;
    const bool hesitates = rng().value() <= hesitationChance;
    // For a duration of 2 seconds the hesitation falls between 0.4 and 1 second, with 25 to 60
    // percent of the way covered.
    const float moment = rng().range(0.2f, 0.5f) * duration;
    const float progress = rng().range(0.25f, 0.6f);
    const float retreat = -rng().range(1.0f, 1.7f);
    if (!hesitates) return Curve({{0, 0}, {duration, 1}});
    // The negative slope on both sides of the middle key makes the motion run backwards through
    // that moment before it goes on to 1.
    return Curve({{0, 0}, {moment, progress, retreat, retreat}, {duration, 1}});
}

// The curve and callback are taken by value because they must live in the coroutine's frame across
// its suspensions.
Routine playCurve(Curve curve, Callback<float> apply) {
    // A curve of zero length runs no frame and never calls apply, so callers set the final state
    // themselves.
    for (float timeElapsed = 0; timeElapsed < curve.keys().back().time;) {
        timeElapsed += time().delta();
        apply(curve.evaluate(timeElapsed));
        co_await endOfFrame();
    }
}

} // namespace

void ShotController::OnStartCalculateAI() {
    // Dropping a held ball first settles it and clears the flag, so the position logged next is
    // the final one.
    if (ballInHand) UnselectBall();
    Log::info("Current test => Cue ball position: " + DataManager::Vector3ToString(cueBall->position()));
    shotFromAI = useAI = true;
    activateAfterCalculateAI = false;
    setEnabled(false);
    controlRoutine.stop();
    shotBack.show();
    straightenCue();
    setPullBack(0);
    ballChecker->setActive(false);
    HideAllLines();
}

void ShotController::OnShotChosen(BallPoolAIManager& computer) {
    Log::info("<color=magenta><b>--------------CALCULATING AI SHOT------------------------</b></color>");
    if (computer.haveExaption) Log::warning("haveExaption");
    impluse = computer.info.impulse;
    // The break is always struck full: a soft one is mostly a foul.
    if (aISkill == AISkill::Normal && !Turn::isBreak()) {
        // The division only weakens the shot: an impulse of 6 may leave as 6, 3 or 2.
        impluse /= static_cast<float>(rng().range(1, largestScatterDivisor + 1));
        Log::info(QString::number(impluse));
    }
    // carryCueBall starts from this position, and calling the shot off returns the ball to it.
    initialCueBallPos = cueBall->position();
    restart(playOutRoutine, playOut());
}

Routine ShotController::playOut() {
    co_await carryCueBall();
    co_await swingCue();
    layOutComputedShot();
    OnEndCalculateAI.raise();
    // In the remaining case, the other side's turn against the computer, this routine stops after
    // raising the event and strikes nothing itself.
    if (Turn::isMainPlayers() || !Turn::modeIs(PlayMode::PlayerAI)) handOverComputedShot();
}

Routine ShotController::carryCueBall() {
    const auto offerHand = [this] {
        placeHand(true);
        hand->setActive(Turn::hasBallInHand());
    };
    const Vec3 destination = aiManager->info.shotBallPosition;
    // The time grows with the distance: 1.5 units take half of CueBallPositionLerpTime, and a ball
    // that stays put takes none.
    const Curve timing = lerpMovementCurve(aiManager->CueBallPositionLerpTime() *
                                           glm::distance(initialCueBallPos, destination) / acrossBoardDistance);
    const Callback<float> carry = bind([this, destination](float progress) {
        hand->setActive(false);
        moveCueBall(korvi::mix(initialCueBallPos, destination, progress));
    });
    // The hand shows while the computer seems to think and again once the ball is down; carry
    // hides it in between.
    offerHand();
    co_await seconds(rng().range(shortestThought, longestThought));
    co_await playCurve(timing, carry);

    Log::info("Current test =>Final position reached");
    // Sets the exact end, whatever the last frame of the curve gave. The pivot follows here
    // because carry moves just the ball.
    moveCueBall(destination);
    cuePivot->setPosition(destination);
    offerHand();
}

Routine ShotController::swingCue() {
    const Quat initialRotation = cuePivot->rotation();
    // The direction is taken from where the cue ball now lies, so the swing has to come after the
    // carrying.
    const Quat finalRotation = lookRotation(Geometry::heading(aiManager->info.aimpoint - cueBall->position()));
    // Either sign is the same rotation, and the cue takes the shorter way.
    const float halfAngle = std::acos(std::min(std::abs(glm::dot(initialRotation, finalRotation)), 1.0f));
    // As this is half the angle over a full turn, a swing of 180 degrees takes a quarter of
    // CueRotationLerpTime and one of 90 degrees an eighth.
    const float totalLerpTime = aiManager->CueRotationLerpTime() * halfAngle / glm::two_pi<float>();
    const Curve timing = lerpMovementCurve(totalLerpTime);
    const Callback<float> turn = bind([=, this](float progress) {
        cuePivot->setRotation(mix(initialRotation, finalRotation, progress));
        TryCalculateShot(true);
    });
    Log::info(QString("Current test =>Total rotation lerp time %1").arg(totalLerpTime));
    co_await seconds(pauseBeforeAiming);

    hand->setActive(false);
    ballChecker->setActive(true);
    TryCalculateShot(true);
    co_await playCurve(timing, turn);
    Log::info("Current test =>Final angle reached");
}

void ShotController::layOutComputedShot() {
    const BestTargetBallInfo& shot = aiManager->info;
    // Sets the whole shot from the computer's data instead of relying on where the animation got
    // to, so it also works when playOut is stopped halfway.
    turnCueTo(shot.aimpoint - shot.shotBallPosition);
    settleCueBall(shot.shotBallPosition);
    cueDisplacement->setPosition(shot.shotPoint);
    // An impulse of 6 against a limit of 10 draws the cue back by 0.6 of its range; anything above
    // the limit is clamped to a full draw.
    setPullBack(impluse / physicsManager->ballMaxVelocity);
    RessetChanged();
    TryCalculateShot(true);
    // The order matters: computedForce reads the pull-back just set, and impulseAlong multiplies
    // by this force.
    force = computedForce();
    physicsManager->impulse = impulseAlong(cueSlider->forward());

    if (!BallPoolGameLogic::controlInNetwork()) return;
    const auto [yaw, pitch, tipOffset, pullBackZ] = currentPose();
    NetworkManager::network().SendRemoteMessage("SetBallPosition", {cueBall->position()});
    NetworkManager::network().SendRemoteMessage("OnForceSendCueControl", {yaw, pitch, tipOffset, pullBackZ, force});
}

void ShotController::handOverComputedShot() {
    // With shotOnUp there is no separate shot button step to wait for, so the shot starts here;
    // otherwise the controls come back and the player triggers it.
    if (uiController->shotOnUp) {
        Log::info("StartShot ");
        return beginShot();
    }
    Log::info("Activate ");
    setEnabled(true);
    shotBack.hide();
    activateAfterCalculateAI = true;
}

void ShotController::strikeComputedShot() {
    // Once playOut has finished, the shot is already laid out and this does nothing.
    if (!playOutRoutine.running()) return;
    playOutRoutine.stop();
    layOutComputedShot();
    beginShot();
}

/// Whichever way it is struck, a computed shot leaves as the shot button strikes its pull-back: the one laid out, the
/// strength's share of the table's speed limit, or the one the player has drawn since. The break as a release.
float ShotController::computedForce() const { return Turn::isBreak() ? pullBack() * ForceMultiplier : pullBack(); }

void ShotController::callOffComputedShot() {
    // The flags are cleared even when nothing is running, since a finished layout may still be
    // waiting for the player.
    shotFromAI = useAI = false;
    if (!playOutRoutine.running()) return;
    playOutRoutine.stop();
    hand->setActive(false);
    settleCueBall(initialCueBallPos); // on its way it passes through other balls
    OnUnselectBall.raise();
}

} // namespace korvi
