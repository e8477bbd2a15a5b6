/*
 * Takes a shot from the decision to shoot until the cue is parked. OnShot() and release() both
 * lead to beginShot(), which raises the shared flags and restarts the single shot routine. That
 * routine plays the stroke, waits for the impact, and then applies a replayed, a received or an
 * own impulse. The force must be set beforehand, because it drives both the cue's speed and the
 * loudness of the hit.
 */
#include "hub/DataManager.h"
#include "match/GameManager.h"
#include "match/GameUIController.h"
#include "match/OctaroPoolAIManager.h"
#include "physics/Ball.h"
#include "physics/PhysicsManager.h"
#include "physics/ShotController.h"
#include "physics/Targeting2DManager.h"
#include "physics/Turn.h"
#include "products/ProductAI.h"
#include "products/ProductLines.h"
#include "screens/AudioManager.h"

namespace korvi {
namespace {

constexpr float longestStrokeSeconds = 1;
constexpr int stepsBeforeImpact = 3;
constexpr float followThroughSeconds = 0.7f;

} // namespace

// A force equal to leastForce is still refused. For an own shot the impulse stored here is
// provisional: ownShot() works it out again and strike() replaces it.
bool ShotController::release() {
    if (inShot || force <= leastForce) return false;
    physicsManager->impulse = impulseAlong(cueSlider->forward());
    beginShot();
    return true;
}

void ShotController::OnShot(bool follow) {
    activateAfterCalculateAI = false;
    if (inMove || physicsManager->inMove) return;
    // Following comes before the enabled() test, because control is disabled here during the
    // opponent's turn.
    if (follow) return beginShot();
    if (!enabled() && !Turn::modeIs(PlayMode::PlayerAI)) return;

    force = shotFromAI ? computedForce() : pullBack();
    cueStateType = CueStateType::Non;
    // With shotOnUp set, a player's pull is only kept in force, from where release() can still
    // shoot. shotFromAI has to be read before beginShot() clears it.
    if (force > leastForce && (shotFromAI || !uiController->shotOnUp)) beginShot();
}

void ShotController::beginShot() {
    // inShot drops soon after the impact, while inMove lasts until OnShotEnded().
    inShot = inMove = true;
    shotFromAI = canUpdateBallFromNetwork = false;
    restart(shotRoutine, WaitAndStartShot());
}

Routine ShotController::WaitAndStartShot() {
    const bool isReplay = Turn::modeIs(PlayMode::Replay);
    if (Turn::isMainPlayers() && !Turn::modeIs(PlayMode::HotSeat) && !isReplay) ProductLines::OnShot(lineLength);
    DecreaseAICount();
    physicsManager->moveTime = 0;
    physicsManager->endFromNetwork = false;
    // A SetControl() still waiting for the opponent would show the waiting notice again on its
    // next frame.
    controlRoutine.stop();
    waitingOpponent.hide();
    hand->setActive(false);
    shotBack.show();

    const bool following = BallPoolGameLogic::controlFromNetwork();
    if (!following) co_await stroke();
    for (int step = 0; step < stepsBeforeImpact; ++step) co_await physicsStep();
    if (isReplay)
        replayShot();
    else if (following)
        co_await opponentsShot();
    else
        co_await ownShot();
    forceSlider.setValue(0);
    inShot = false;

    co_await seconds(followThroughSeconds);
    // If the balls have already stopped, OnShotEnded() has put the cue back on its pivot, and
    // parking would take it away again.
    if (physicsManager->inMove) parkCue();
}

Routine ShotController::ownShot() {
    // A jump strikes down along the raised cue; any other stroke strikes level, so that only a jump lifts the ball.
    const Vec3 alongCue = cueSlider->forward();
    // Dropping y shortens the vector, so it is normalized again: (0.8, -0.6, 0) becomes (0.8, 0,
    // 0) and then (1, 0, 0).
    const Impulse impulse = impulseAlong(isJump() ? alongCue : normalized(alongCue * Vec3(1, 0, 1)));
    physicsManager->replayManager.SaveImpulse(impulse);
    if (BallPoolGameLogic::controlInNetwork()) {
        co_await nextFrame();
        physicsManager->StartRaplayShot(DataManager::ImpulseToString(impulse));
    }
    strike(impulse);
}

Routine ShotController::stroke() {
    for (float checkTime = 0; checkTime < longestStrokeSeconds && cueSlider->localPosition.z < 0;) {
        checkTime += Time::fixedStep;
        // A pulled cue has a negative z, and force is the distance covered per physics step: from
        // -0.5 with force 0.25 it goes to -0.25 and then 0. The clamp keeps it from passing the
        // ball's end of the stroke.
        cueSlider->localPosition.z = std::min(cueSlider->localPosition.z + force, 0.0f);
        co_await physicsStep();
    }
    cueSlider->localPosition = Vec3(0);
}

void ShotController::DecreaseAICount() {
    // The exchange clears useAI even when nothing is charged, so one use can't be counted for a
    // later shot.
    if (!std::exchange(useAI, false) || !Turn::isMainPlayers() || !Turn::modeIs(PlayMode::OnLine)) return;
    Log::warning("DecreaseAICount");
    ProductAI::setAiCount(ProductAI::aiCount() - 1);
    gameManager->UpdateAICount();
}

void ShotController::strike(Impulse impulse) {
    physicsManager->impulse = std::move(impulse);
    physicsManager->StartShot(*cueBall->listener);
}

void ShotController::OnStartShot() {
    cueHitBall.volume = clamp01(force) * AudioManager::CurrentSFXVolume();
    cueHitBall.playOnce(hitBallClip);
    setEnabled(false);
    ballChecker->setActive(false);
    HideAllLines();
}

void ShotController::parkCue() {
    // The parent changes first, since the zeroed local values are meant relative to the parking
    // place.
    cueVertical->setParent(cuePivotAfterShotPosition.get());
    cueVertical->localPosition = cueDisplacement->localPosition = cueSlider->localPosition = Vec3(0);
    cueVertical->localRotation = cueSlider->localRotation = euler(Vec3(0));
    targeting2DManager->Resset();
}

void ShotController::UndoShot() {
    Log::info("UndoShot");
    shotRoutine.stop();
    inShot = false;
    // Balls that are already rolling keep inMove set, so OnShot() goes on refusing.
    inMove = physicsManager->inMove;
    callOffComputedShot();
    setPullBack(0);
    force = 0;
    aiManager->CancelCalculateAI();
}

} // namespace korvi
