/*
 * Prepares the cue for the next turn, both when control changes hands and when a shot has ended.
 * Both paths set the pivot on the cue ball and restart SetControl(), which settles whether
 * shotBack covers the controls. Online, OnShotEnded() finishes by telling the other device that
 * this one is ready, and waitForOpponent() holds back control until the network reports the same
 * of the opponent.
 */
#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "match/BallPoolGameManager.h"
#include "physics/Ball.h"
#include "physics/PhysicsManager.h"
#include "physics/PocketListener.h"
#include "physics/ShotController.h"
#include "physics/Targeting2DManager.h"
#include "physics/Turn.h"
#include "products/Load2DCue.h"
#include "products/Load3DCue.h"

namespace korvi {
namespace {

// Shorter waits pass without a notice.
constexpr float silentWaitSeconds = 2;

} // namespace

void ShotController::OnEnableControl(bool value) {
    setPullBack(0);
    forceSlider.setEnabled(value);
    const BallPoolPlayer* owner = value ? BallPoolPlayer::mainPlayer() : BallPoolPlayer::otherPlayer();
    // Without a player to ask, cue 0 is used.
    sliderCue_Image.setTexture(load2DCue->SetCue_2DTextureOnChangeTurn(owner ? owner->cue : 0));
    if (!value) hand->setActive(false);
    setEnabled(value);

    if (ballInHand) UnselectBall();
    canUpdateBallFromNetwork = false; // the opponent's hold on the cue ball ends with its turn
    RessetFromTargetingAtCueBall();
    addressCueBall();
    // Restarting ends an earlier SetControl(), so two of them can't decide about shotBack in turn.
    restart(controlRoutine, SetControl());

    if (BallPoolGameLogic::isOnLine() && OctaroPoolNetworkGameAdapter::isSameGraphicsMode)
        start(OctaroPoolNetworkGameAdapter::is3DGraphics ? load3DCue->SetCue2DTextureOnChangeTurn(value)
                                                         : load2DCue->SetCue2DTextureOnChangeTurn(value));
}

Routine ShotController::SetControl() {
    co_await endOfFrame();
    co_await endOfFrame();
    co_await physicsStep();
    co_await physicsStep();
    if (BallPoolGameLogic::isOnLine()) co_await waitForOpponent();
    // enabled() and the turn are read only after all the waits, so changes made meanwhile count.
    // While shotBack is visible, canShoot() answers false.
    shotBack.setVisible(!enabled() && !Turn::isLocal() && !Turn::modeIs(PlayMode::Replay));
}

/// The other device sees each shot a second late; the next one must not start before it has caught up.
Routine ShotController::waitForOpponent() {
    // Time is added up per frame, so the notice appears on the first frame past two seconds and
    // stays until the flag is set.
    for (float waited = 0; !NetworkManager::network().opponenWaitingForYourTurn;) {
        waited += time().delta();
        if (waited > silentWaitSeconds) waitingOpponent.show();
        co_await nextFrame();
    }
    waitingOpponent.hide();
}

bool ShotController::canShoot() const {
    return enabled() && !shotBack.visible() && !inShot && !inMove && !OctaroPoolGameLogic::gameState().gameIsComplete;
}

void ShotController::OnShotEnded() {
    inMove = activateAfterCalculateAI = false;
    setEnabled(Turn::isLocal());
    // SetControl() begins by waiting for the end of the frame, so the rest of this method is done
    // before it decides anything.
    restart(controlRoutine, SetControl());

    // This has to come before the cue ball's position is read; otherwise the cue would be aimed at
    // a ball still in its pocket.
    returnBallsToTable();
    ballPosition = smoothBallPosition = cueBall->position();
    cueStateType = CueStateType::Non;
    straightenCue();
    setPullBack(0);
    // Every field but the pivot's rotation returns to its default.
    sharedPose = {.cuePivotLocalRotationY = sharedPose.cuePivotLocalRotationY}; // both devices have just done so
    addressCueBall();
    // Sent last, once the balls and the cue here are in place.
    if (BallPoolGameLogic::isOnLine()) NetworkManager::network().SendRemoteMessage("OnOpponenWaitingForYourTurn");
}

void ShotController::OnEndTime() {
    Log::info("OnEndTime");
    activateAfterCalculateAI = false;
    straightenCue();
}

void ShotController::straightenCue() {
    // Undoes parkCue(). The parent comes first, because the local position and rotation below are
    // relative to cuePivot.
    cueVertical->setParent(cuePivot.get());
    cueVertical->localPosition = Vec3(0);
    cueVertical->localRotation = cueVerticalStartRotation;
    cueSlider->localRotation = euler(Vec3(0));
    cameraRotationZ = 0;
    SetCueTargetingPosition(Vec3(0));
    targeting2DManager->Resset();
    ballChecker->setActive(true);
}

void ShotController::addressCueBall() {
    cuePivot->setPosition(cueBall->position());
    TryCalculateShot(true);
}

void ShotController::returnBallsToTable() {
    const auto putOnFreeSpot = [this](Ball& ball) {
        const auto spot =
            physicsManager->ReactivateBallInCube(ball.radius, *clothSpace, clothLayer, ballLayer | cueBallLayer);
        // When no free spot is found, the ball stays as it is.
        if (spot) putOnTable(ball, *spot);
    };
    // Picks out balls that have left the table without being pocketed; pocketed ones stay where
    // they are. The cue ball is the exception below, as it must come back from a pocket too.
    for (const Handle<Ball>& ball : BallPoolGameManager::instance->balls)
        if (!ball->inSpace() && !ball->inPocket()) putOnFreeSpot(*ball);
    if (OctaroPoolGameLogic::gameState().cueBallInPocket) putOnFreeSpot(*cueBall);
}

void ShotController::putOnTable(Ball& ball, Vec3 position) {
    if (const Handle<PocketListener> pocket = ball.listener->pocket) {
        // The pocket is reported while the listener still refers to it; clearing it first would
        // leave nothing to pass on.
        physicsManager->CallOnBallExitFromPocket(*ball.listener, *pocket, true);
        Log::info("Nuul");
        ball.listener->pocket = nullptr;
    }
    ball.setPosition(position);
    ball.setInPocket(false);
    ball.setPocketId(noPocket);
    ball.setHitShapeId(noContact);
    // Announced last, when position, pocket and contact already describe a ball on the table.
    ball.OnState(BallState::ExitFromPocket);
}

} // namespace korvi
