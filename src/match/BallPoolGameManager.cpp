/*
 * Runs the turn clock of a match and passes table events on to its listeners. Physics events stop
 * the clock when a shot starts and restart it when the shot ends. In between, time comes either
 * from local frames or from the driving device, and both ways lead to the same time-out.
 * Initialize must run first, as it sets the balls and the managers that the handlers use.
 */
#include "match/BallPoolGameManager.h"

#include "match/BallPoolAIManager.h"
#include "match/BallPoolPlayer.h"
#include "match/GameManager.h"
#include "match/OctaroPoolGameLogic.h"
#include "physics/Ball.h"
#include "physics/PhysicsManager.h"

namespace korvi {
namespace {

void silenceTicking() {
    if (const auto controller = BallPool::GameManager::Instance()) controller->UpdateTickTimerSound(false);
}

} // namespace

void BallPoolGameManager::Initialize(const Handle<PhysicsManager>& physics, Handle<BallPoolAIManager> ai,
                                     std::vector<Handle<Ball>> tableBalls) {
    instance = this;
    // Filled before the listeners below are added, because they index this list by ball id.
    balls = std::move(tableBalls);
    physicsManager = physics;
    aiManager = std::move(ai);
    listen(physics->OnStartShot, &BallPoolGameManager::OnStartShot);
    listen(physics->OnEndShot, &BallPoolGameManager::OnEndShot);
    listen(physics->OnBallMove, [this](int ballId, Vec3, Vec3, Vec3) { showMotion(*balls[ballId]); });
    listen(physics->OnBallSleep, [this](int ballId, Vec3) { balls[ballId]->OnState(BallState::EndMove); });
}

void BallPoolGameManager::showMotion(Ball& ball) {
    ball.OnState(ball.inPocket() ? BallState::MoveInPocket : BallState::Move);
}

Handle<PlayAgainMenu> BallPoolGameManager::playAgainMenu() { return BallPool::GameManager::Instance()->playAgainMenu; }

void BallPoolGameManager::OnStartShot(const QString&) {
    for (const Handle<Ball>& ball : balls) ball->OnState(BallState::SetState);
    // Comes after the loop, so the cue ball is told SetState first and StartMove second.
    balls[OctaroPoolGameLogic::cueBallId]->OnState(BallState::StartMove);
    calculateTime = false;
    silenceTicking();
    OnStopTime.raise();
}

void BallPoolGameManager::OnEndShot(const QString&) { restartClock(); }

void BallPoolGameManager::restartClock() {
    playTime = 0;
    // A follower's clock moves only with the received one, or the two devices could time out apart.
    calculateTime = !BallPoolGameLogic::controlFromNetwork();
    OnStartTime.raise();
}

// The clock restarts first because calculateTime is then false on a following device, which keeps
// control off there even when canShoot is true. The turn must therefore be set before this call.
void BallPoolGameManager::CallOnEnableControl(bool canShoot) {
    restartClock();
    OnEnableControl.raise(canShoot && calculateTime);
}

void BallPoolGameManager::CallOnUpdateTime(float deltaTime) {
    if (gameIsComplite || !calculateTime) {
        if (BallPoolPlayer::mainPlayer()->myTurn) silenceTicking();
        return;
    }
    // Tested before time is added, so listeners get the last step, which may pass 1, and the
    // time-out follows on the next call.
    if (playTime >= 1) return EndTime();
    // With 30 seconds to a turn, a frame of 0.3 seconds adds 0.01.
    playTime += deltaTime / maxPlayTime;
    OnUpdateTime.raise(playTime);
}

void BallPoolGameManager::SetPlayTime(float time01) {
    if (gameIsComplite) return; // the clock of a rematch that has begun on the other device
    // A received time-out takes the same path as a local one, so listeners get OnEndTime here
    // instead of OnUpdateTime.
    if (time01 >= 1) return EndTime();
    playTime = time01;
    OnUpdateTime.raise(time01);
}

void BallPoolGameManager::EndTime() {
    Log::info("<color=red>EndTime stopped timer sound</color>");
    silenceTicking();
    playTime = 1;
    // The rules and the listeners are told before ChangeTurn, so the turn has not yet been passed
    // on by this method when they run.
    BallPoolGameLogic::instance->OnEndTime();
    OnEndTime.raise();
    BallPoolPlayer::ChangeTurn();
}

void BallPoolGameManager::SetGameInfo(const QString& info, bool isCenter) {
    gameInfoText = info;
    OnSetGameInfo.raise(info, isCenter);
}

void BallPoolGameManager::CallOnCalculateAI() {
    if (!aiManager->calculateAI) OnCalculateAI.raise();
}

void BallPoolGameManager::CallOnGameComplite() {
    gameIsComplite = true;
    OnGameComplite.raise();
}

void BallPoolGameManager::OnDisable() {
    const auto clear = [](auto&... events) { (events.clear(), ...); };
    clear(OnGameComplite, OnShotEnded, OnCalculateAI, OnShotAI, OnSetPrize, OnSetPlayer, OnSetAvatar,
          OnSetActiveBallsIds, OnUpdateTime, OnStartTime, OnStopTime, OnEndTime, OnSetGameInfo);
    physicsManager = nullptr;
    aiManager = nullptr;
    instance = nullptr;
}

} // namespace korvi
