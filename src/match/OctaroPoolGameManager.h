#pragma once

#include "match/BallPoolGameManager.h"
#include "match/OctaroPoolGameLogic.h"

namespace korvi {

class BallListener;
class ShotController;

/// The core of an eight-ball match: feeds the rules the contacts of a shot, and keeps or passes the turn.
class OctaroPoolGameManager : public BallPoolGameManager {
public:
    std::unique_ptr<OctaroPoolGameLogic> gameLogic;

    void Start();
    void Update(float deltaTime);

    void OnStartShot(const QString& data) override;
    void OnEndShot(const QString& data) override;
    void OnDisable() override;

private:
    void Player_OnTurnChanged();
    void PhysicsManager_OnBallHitBall(BallListener& ball, BallListener& hitBall, bool inMove);
    void PhysicsManager_OnBallHitBoard(BallListener& ball, bool inMove);
    void PhysicsManager_OnBallHitPocket(BallListener& ball, bool inMove);
    void UpdateActiveBalls();
    void OpenPlayAgainMenu();
    void followAimLine(BallListener& hitBall);
    void askComputerOnItsTurn();

    /// An object ball has dropped since the last frame.
    bool onBallHitPocket = false;
    bool playAgainMenuIsActive = false;
    Handle<ShotController> shotController;
};

} // namespace korvi
