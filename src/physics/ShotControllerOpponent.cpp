/*
 * Shows the opponent's play on this side. Messages mostly store targets, such as sharedPose and
 * ballPosition, and UpdateFromNetwork eases the cue and ball toward them. The shot itself arrives
 * as text: PhysicsManager_OnSaveEndStartReplay lines the cue up with it and begins the shot, and
 * opponentsShot strikes with that same impulse after a delay. The remaining methods dress the cue
 * and table in the opponent's look.
 */
#include "hub/DataManager.h"
#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "physics/PhysicsManager.h"
#include "physics/ShotController.h"
#include "physics/Targeting2DManager.h"
#include "physics/Turn.h"
#include "products/Load2DCue.h"
#include "products/Load2DTable.h"
#include "products/Load3DCue.h"
#include "products/Load3DTableScene.h"
#include "products/LookExchange.h"

namespace korvi {
namespace {

using Adapter = OctaroPoolNetworkGameAdapter;

// With a frame of 0.02 seconds, one step covers a tenth of what remains.
constexpr float followRate = 5;      // of the remaining way, per second
constexpr float settleWithin = 0.1f; // degrees
/// Gives the shooter's ball states time to arrive before they are due.
constexpr float copyDelaySeconds = 1;

} // namespace

void ShotController::CueControlFromNetwork(float yaw, float pitch, Vec2 tipOffset, float pullBackZ, float strength) {
    sharedPose = {yaw, pitch, tipOffset, pullBackZ};
    force = strength;
    // A strength of 0 leaves the cue at rest, 0.5 draws it halfway back and 1 fully; the minus
    // sign is there because drawing back runs along negative z.
    cueSliderDisplacementZ = mix(0.0f, -cueSlidingMaxDisplacement, strength);
}

void ShotController::ForceCueControlFromNetwork(float yaw, float pitch, Vec2 tipOffset, float pullBackZ,
                                                float strength) {
    CueControlFromNetwork(yaw, pitch, tipOffset, pullBackZ, strength);
    // While balls are moving the pose is stored but not applied.
    if (physicsManager->inMove) return;
    // A fraction of 1 jumps the cue straight to the pose, while the ball below still glides.
    followOpponentsPose(1);
    glideCueBall();
    TryCalculateShot(true);
}

void ShotController::UpdateFromNetwork() {
    const float yawBefore = cuePivot->localEulerAngles().y;
    followOpponentsPose(time().delta() * followRate);
    if (canUpdateBallFromNetwork) glideCueBall();
    // Aim lines depend on the cue's direction, so a frame in which the yaw stands still skips the
    // calculation.
    if (cuePivot->localEulerAngles().y != yawBefore) TryCalculateShot(true);
}

void ShotController::followOpponentsPose(float fraction) {
    const auto [yaw, pitch, tipOffset, pullBackZ] = sharedPose;
    // Easing alone would keep creeping closer without arriving. Within 0.1 degrees the yaw is set
    // exactly, which lets UpdateFromNetwork see it unchanged. deltaAngle copes with the wrap:
    // 359.95 and 0.02 are 0.07 apart.
    const bool arrived = std::abs(deltaAngle(cuePivot->localEulerAngles().y, yaw)) < settleWithin;
    cuePivot->localRotation = arrived ? euler({0, yaw, 0}) : mix(cuePivot->localRotation, euler({0, yaw, 0}), fraction);
    cueVertical->localRotation = mix(cueVertical->localRotation, euler({pitch, 0, 0}), fraction);
    cueDisplacement->localPosition = korvi::mix(cueDisplacement->localPosition, Vec3(tipOffset, 0), fraction);
    cueSlider->localPosition = korvi::mix(cueSlider->localPosition, Vec3(0, 0, pullBackZ), fraction);
    // The marker takes the offset in ball radii and with its sign turned, as dragOnCueBall also
    // passes it.
    targeting2DManager->SetPointTargetingPosition(-cueDisplacement->localPosition / cueBallRadius);
}

void ShotController::SelectBallPositionFromNetwork(Vec3 ballSelectPosition) {
    // Opens the gate for MoveBallFromNetwork; the ball jumps here so that later moves glide from
    // the right place.
    canUpdateBallFromNetwork = true;
    moveCueBall(ballPosition = smoothBallPosition = ballSelectPosition);
}

void ShotController::MoveBallFromNetwork(Vec3 position) {
    Log::warning("MoveBallFromNetwork " + DataManager::Vector3ToString(position));
    // Only the target changes; glideCueBall does the moving.
    if (canUpdateBallFromNetwork) ballPosition = position;
}

void ShotController::SetBallPositionFromNetwork(Vec3 ballNewPosition) {
    Log::warning("SetBallPositionFromNetwork");
    // Closes the gate first, so a move that arrives late can't pull the ball from its final place.
    canUpdateBallFromNetwork = false;
    settleCueBall(ballNewPosition);
}

void ShotController::glideCueBall() {
    moveCueBall(smoothBallPosition = korvi::mix(smoothBallPosition, ballPosition, time().delta() * followRate));
}

void ShotController::PhysicsManager_OnSaveEndStartReplay(const QString& shotText) {
    const auto impulse = DataManager::TryImpulseFromString(shotText);
    // Text that doesn't parse as an impulse is dropped, and so is a shot while the opponent isn't
    // in control.
    if (!BallPoolGameLogic::controlFromNetwork() || !impulse) return;
    Log::info("PhysicsManager_OnSaveEndStartReplay");
    impulseFromNetwork = *impulse;
    // The last pose may be some tenths of a second old. The stroke, and the way the first ball leaves, go by the shot.
    turnCueTo(impulse->impulse);
    TryCalculateShot(true);
    // Undoes impulseAlong, which multiplies force by top speed and mass: an impulse of 3 with a
    // top speed of 10 and a mass of 0.5 gives 0.6.
    force = glm::length(impulse->impulse) / (maxVelocity() * physicsManager->ballMass);
    beginShot();
}

Routine ShotController::opponentsShot() {
    co_await seconds(copyDelaySeconds);
    co_await stroke();
    // The received impulse is both recorded and struck, not one worked out from the copied pose,
    // so the stroke shown can't alter the shot.
    physicsManager->replayManager.SaveImpulse(impulseFromNetwork);
    strike(impulseFromNetwork);
}

void ShotController::OpponenIsReadToPlay() {
    _opponenIsReadToPlay = true;
    // The flag above is set in any case, but the looks are started here only when both sides use
    // the same graphics mode.
    if (!Adapter::isSameGraphicsMode) return;
    if (Adapter::is3DGraphics) {
        load3DCue->OnStart();
        load3DTable->OnStart();
    } else {
        load2DCue->OnStart();
        load2DTable->OnStart();
    }
}

void ShotController::SetOpponentCueURL(const QString& url) {
    start(Adapter::is3DGraphics ? load3DCue->SetOpponentCueURL(url) : load2DCue->SetOpponentCueURL(url));
}

void ShotController::SetOpponentTableURLs(const QString& boardURL, const QString& clothURL, const QString& clothColor) {
    start(wearOpponentTable(boardURL, clothURL, clothColor));
}

// The strings are taken by value because the coroutine may outlive the caller's references while
// it waits.
Routine ShotController::wearOpponentTable(QString boardURL, QString clothURL, QString clothColor) {
    if (Adapter::is3DGraphics)
        co_await load3DTable->SetOpponentTableURLs(boardURL, clothURL, clothColor);
    else
        co_await load2DTable->SetOpponentTableURLs(boardURL, clothURL, clothColor);
    // The 3D table changes a frame after the coin rule is settled.
    co_await nextFrame();
    co_await nextFrame();
    LookExchange::showTable();
}

} // namespace korvi
