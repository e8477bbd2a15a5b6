/*
 * Carries a shot from its impulse to its end. StartShot applies the impulse and sets inMove; from
 * then on onAdvanceWorld moves the clock and the world, and stepLoop looks at the result after
 * each physics step. A shot played here ends when the balls stay at rest or the clock reaches its
 * last step, and one controlled from the network ends when its received record says so. Both ways
 * lead through StopMove, which settles the balls, raises the closing events and resets the clock.
 */
#include "physics/PhysicsManager.h"

#include "engine/dynamics/World.h"
#include "hub/DataManager.h"
#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "match/BallPoolGameLogic.h"
#include "physics/BallListener.h"
#include "physics/Geometry.h"
#include "physics/ShotClock.h"
#include "physics/TableLayout.h"

namespace korvi {
namespace {

constexpr double bounceThreshold = 0.01; // units per second
constexpr double sleepThreshold = 0.01;
constexpr double ballDrag = 0.5;
constexpr double ballAngularDrag = 0.7;

/// Of a ball's centre and of its surface, in units per second.
constexpr float restSpeed = 0.1f;
/// In radii. A ball whose centre is higher is in the air or on a cushion, and cannot stay there.
constexpr float restHeight = 1.1f;
constexpr int stepsToConfirmRest = 20;
constexpr double stopMessageDelay = 0.2; // seconds

bool isReplay() { return BallPoolGameLogic::playMode == PlayMode::Replay; }

} // namespace

void PhysicsManager::onCreate() {
    if (!NetworkManager::initialized) return setEnabled(false);
    Log::info("autoSyncTransforms False");
    physics().world().bounceThreshold = bounceThreshold;
    physics().world().sleepThreshold = sleepThreshold;
    for (const auto& ball : ballsListener) {
        dynamics::Body& body = ball->body->state;
        body.drag = ballDrag;
        body.angularDrag = ballAngularDrag;
        body.mass = ballMass;
        body.maxSpeed = ballMaxVelocity;
        body.maxSpin = ballMaxAngularVelocity;
        body.sleep();
    }
    if (!isReplay()) replayManager.DeleteReplayData();
}

void PhysicsManager::StartShot(BallListener& ball) {
    moveTime = 0;
    // Set before OnStartShot, so that its handlers already see a shot under way.
    inMove = true;
    ball.body->addImpulseAt(impulse.impulse, impulse.point);
    OnStartShot.raise({});
}

void PhysicsManager::StartRaplayShot(const QString& shotText) {
    Log::info("StartRaplayShot");
    OnSaveEndStartReplay.raise(shotText);
}

// The clock moves first, so a state taken during a step bears the time at which the world looks like it.
void PhysicsManager::onAdvanceWorld() {
    if (!inMove) return;
    // The clock stands still while rest is being confirmed, so those steps do not count toward the
    // shot's time. Going by whole steps keeps rounding errors from adding up.
    if (!isConfirmingRest) moveTime = ShotClock::timeOf(ShotClock::stepOf(moveTime) + 1);
    physics().simulate(Time::fixedStep);
}

Routine PhysicsManager::stepLoop() {
    for (;;) {
        co_await physicsStep();
        const int step = ShotClock::stepOf(moveTime);
        if (!inMove || step == 0) continue; // at 0 the impulse has not acted yet
        if (BallPoolGameLogic::controlFromNetwork())
            co_await followOpponent();
        else if (step == ShotClock::lastStep)
            co_await StopMove();
        else if (CheckIsSleeping())
            co_await confirmRest();
    }
}

// Lets 20 more steps pass with the world still running, then looks again, since a ball can be slow
// for a moment only. If one has sped up, the shot goes on from the same clock time.
Routine PhysicsManager::confirmRest() {
    isConfirmingRest = true;
    for (int step = 0; step < stepsToConfirmRest; ++step) co_await physicsStep();
    isConfirmingRest = false;
    if (inMove && CheckIsSleeping()) co_await StopMove();
}

bool PhysicsManager::CheckIsSleeping() const {
    return std::ranges::all_of(ballsListener, [&](const Handle<BallListener>& ball) {
        const Rigidbody& body = *ball->body;
        const float radius = ball->radius;
        if (!body.state.isMoving() && body.state.strokes.empty()) return true;
        // A ball outside the box does not hold up the end of the shot.
        if (!Geometry::SphereInCube(body.position(), radius, *clothSpace)) return true;
        // A ball of radius 0.03 that spins at 3 radians a second has a surface speed of 0.09,
        // which is under 0.1.
        return glm::length(body.velocity()) < restSpeed && radius * glm::length(body.angularVelocity()) < restSpeed &&
               body.position().y < TableLayout::clothHeight + restHeight * radius;
    });
}

Routine PhysicsManager::StopMove() {
    OnStopping.raise();
    inMove = false;
    // Keeps isShotUnderWay() true over the wait below, so StarShotFromNetwork refuses a new shot
    // until then.
    isEnding = true;
    for (const auto& ball : ballsListener) {
        if (!ball->body->isKinematic()) ball->body->sleep();
        CallBallSleep(ball->id, ball->body->position());
    }
    if (BallPoolGameLogic::controlInNetwork()) {
        co_await seconds(stopMessageDelay);
        sendStop();
    }
    if (!isReplay()) replayManager.AddReplayDataCount();
    isEnding = false;
    OnEndShot.raise({});
    // Reset last, because sendStop and the handlers of OnEndShot can still read the final time.
    moveTime = 0;
}

void PhysicsManager::sendStop() const {
    NetworkManager::network().SendRemoteMessage("WaitAndStopMoveFromNetwork", {moveTime});
}

void PhysicsManager::StarShotFromNetwork(const QString& shotText) {
    if (isShotUnderWay() || !DataManager::TryImpulseFromString(shotText)) return;
    received = {};
    endFromNetwork = false;
    StartRaplayShot(shotText);
}

void PhysicsManager::receiveState(const ReceivedShot::State& state) {
    if (!endFromNetwork) received.add(state);
}

void PhysicsManager::WaitAndStopMoveFromNetwork(float time) {
    // Only notes the step; ending the shot is left to followOpponent. A time that is not finite
    // has no step.
    if (!endFromNetwork && std::isfinite(time)) received.stopAt(ShotClock::stepOf(time));
}

Routine PhysicsManager::followOpponent() {
    if (!received.playUpTo(ShotClock::stepOf(moveTime))) co_return;
    received = {};
    endFromNetwork = true; // before the judgement, which may let the next shot's messages in
    co_await StopMove();
}

std::optional<Vec3> PhysicsManager::ReactivateBallInCube(float ballRadius, const Transform& cube, LayerMask clothMask,
                                                         LayerMask ballsMask) const {
    // Spots are three radii apart, from the middle toward positive x and z, with z running faster.
    // In a box 2 long and with a radius of 0.03, x grows by 0.09 and stays below 0.91.
    const float step = 3 * ballRadius;
    const Vec3 size = cube.scale();
    // Float steps on purpose: counting whole steps would round the spots, and so the chosen one, differently.
    for (float x = 0; x < size.x / 2 - step; x += step) {     // NOLINT(clang-analyzer-security.FloatLoopCounter)
        for (float z = 0; z < size.z / 2 - step; z += step) { // NOLINT(clang-analyzer-security.FloatLoopCounter)
            const Vec3 origin = Geometry::GetWordPosition({x, size.y / 2, z}, cube);
            const auto cloth = physics().raycast(origin, -cube.up(), size.y, clothMask);
            // A spot is free when there is cloth under it and a sphere of the ball's size can come
            // down without meeting another ball.
            if (cloth && !physics().sphereCast(origin, ballRadius, -cube.up(), size.y, ballsMask))
                return cloth->point + cloth->normal * ballRadius;
        }
    }
    return {};
}

} // namespace korvi
