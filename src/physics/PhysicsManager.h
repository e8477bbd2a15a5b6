#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Physics.h"
#include "physics/Impulse.h"
#include "physics/ReceivedShot.h"
#include "physics/ReplayManager.h"

namespace korvi {

class BallListener;
class PocketListener;

enum class BallExitType { Sleep, Reactivate };

using BallShotHandler = Event<QString>;
/// Id, position, velocity, angular velocity.
using BallMoveHandler = Event<int, Vec3, Vec3, Vec3>;
using BallSleepHandler = Event<int, Vec3>;
// The `bool` says that a shot is in motion.
using BallHitBallHandler = Event<BallListener&, BallListener&, bool>;
using BallHitBoardHandler = Event<BallListener&, bool>;
using BallHitPocketHandler = Event<BallListener&, PocketListener&, bool>;
using BallExitFromPocketHandler = Event<BallListener&, PocketListener&, BallExitType, bool>;

/// Runs a shot: steps the world while balls move, keeps the shot clock, decides when the shot is over, and is the
/// hub of the table's events.
class PhysicsManager : public Component {
public:
    BallShotHandler OnStartShot;
    /// A shot is announced, by either device, with its shot text.
    BallShotHandler OnSaveEndStartReplay;
    BallShotHandler OnEndShot;
    BallMoveHandler OnBallMove;
    BallSleepHandler OnBallSleep;
    BallHitBallHandler OnBallHitBall;
    BallHitBoardHandler OnBallHitBoard;
    BallHitPocketHandler OnBallHitPocket;
    BallExitFromPocketHandler OnBallExitFromPocket;
    /// The shot is about to end: the last moment to apply what is left of its record.
    Event<> OnStopping;
    /// A ball was put at the start of a recorded shot, on the cloth or in a pocket.
    Event<BallListener&> OnBallRestored;

    /// The shot clock, in seconds: always a whole number of steps.
    float moveTime = 0;
    float ballMass = 1;
    float ballMaxVelocity = 1;
    float ballMaxAngularVelocity = 1;
    /// The box in which a ball counts as in play.
    Handle<GameObject> clothSpace;
    /// Each by id.
    std::vector<Handle<BallListener>> ballsListener;
    std::vector<Handle<PocketListener>> pocketListeners;
    ReplayManager replayManager;
    /// What the next `StartShot` applies.
    Impulse impulse;
    bool inMove = false;
    /// The opponent's shot has been stopped; further states of it are dropped.
    bool endFromNetwork = false;

    void SetImpulse(const Impulse& next) { impulse = next; }
    void StartShot(BallListener& ball);
    void StartRaplayShot(const QString& shotText);
    Routine StopMove();
    bool CheckIsSleeping() const;
    /// From `StartShot` until `OnEndShot`.
    bool isShotUnderWay() const { return inMove || isEnding; }

    // The opponent's shot. Its messages take effect in the order of their arrival; unfit ones are dropped.
    void StarShotFromNetwork(const QString& shotText);
    void WaitAndStopMoveFromNetwork(float time);
    void receiveState(const ReceivedShot::State& state);

    void CheckEndShot(const QString& /*data*/) {}
    void Disable() {}

    /// The first free spot for a ball, going outward from the middle of the box.
    std::optional<Vec3> ReactivateBallInCube(float ballRadius, const Transform& cube, LayerMask clothMask,
                                             LayerMask ballsMask) const;

    void CallBallMove(int ballId, Vec3 position, Vec3 velocity, Vec3 angularVelocity) {
        OnBallMove.raise(ballId, position, velocity, angularVelocity);
    }
    void CallBallSleep(int ballId, Vec3 position) { OnBallSleep.raise(ballId, position); }
    void CallBallHitBall(BallListener& ball, BallListener& hitBall, bool inReplay) {
        OnBallHitBall.raise(ball, hitBall, inReplay);
    }
    void CallBallHitBoard(BallListener& ball, bool inReplay) { OnBallHitBoard.raise(ball, inReplay); }
    void CallOnBallHitPocket(BallListener& ball, PocketListener& pocket, bool inReplay) {
        OnBallHitPocket.raise(ball, pocket, inReplay);
    }
    void CallOnBallExitFromPocket(BallListener& ball, PocketListener& pocket, bool inReplay) {
        OnBallExitFromPocket.raise(ball, pocket, BallExitType::Reactivate, inReplay);
    }

private:
    void onCreate() override;
    void onStart() override { start(stepLoop()); }
    void onAdvanceWorld() override;

    Routine stepLoop();
    Routine confirmRest();
    Routine followOpponent();
    void sendStop() const;

    ReceivedShot received;
    bool isConfirmingRest = false;
    bool isEnding = false;
};

} // namespace korvi
