#pragma once

#include "engine/scene/Component.h"

namespace korvi {

class PhysicsManager;
class ShotController;
namespace BallPool {
class GameManager;
}

class OctaroPoolMessenger {
public:
    virtual void OnSendCueControl(float cuePivotLocalRotationY, float cueVerticalLocalRotationX,
                                  Vec2 cueDisplacementLocalPositionXY, float cueSliderLocalPositionZ, float force) = 0;

protected:
    ~OctaroPoolMessenger() = default;
};

class NetworkMessenger : public Component {};

/// Applies the opponent's messages to the table. Without an online table, and for a value that makes no sense
/// there, each does nothing.
class OctaroPoolNetworkMessenger : public NetworkMessenger, public OctaroPoolMessenger {
public:
    void OnSendTime(float time01, bool timerSoundCanPlay);
    void OnSendCueControl(float yaw, float pitch, Vec2 tipOffset, float pullBackZ, float force) override;
    void OnForceSendCueControl(float yaw, float pitch, Vec2 tipOffset, float pullBackZ, float force);
    void OnMoveBall(Vec3 position);
    void SelectBallPosition(Vec3 position);
    void SetBallPosition(Vec3 position);

    void StartSimulate(const QString& shotText);
    void EndSimulate(const QString& text);
    void SetMechanicalStatesFromNetwork(int ballId, const QString& stateText);
    void WaitAndStopMoveFromNetwork(float time);

    void OnOpponentForceGoHome();
    void SendOpponentCueURL(const QString& url);
    void SendOpponentTableURLs(const QString& board, const QString& cloth, const QString& color);
    void SendMessageToOpponent(int index, bool isText);

    /// Both absent unless the table of an online match is loaded.
    Handle<ShotController> shotController();
    Handle<BallPool::GameManager> gameManager();

private:
    /// Present only while the opponent has the turn and has not struck.
    Handle<ShotController> opponentsCue();
    Routine holdMessagesUntilJudged();

    /// Present from the announcement of the opponent's shot until its copy has ended here.
    Handle<PhysicsManager> copyingShot_;
    Subscription shotEnd_;
};

} // namespace korvi
