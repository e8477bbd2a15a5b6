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

/// When the opponent's device sends a match message; one that comes at any other time is dropped.
enum class MessageMoment {
    any,        ///< not tied to a turn
    aim,        ///< the opponent's turn, before its shot
    ballInHand, ///< the same, while the rules let the opponent place the cue ball
    putDown,    ///< the same, or right after the opponent's turn ran out while it held the cue ball
    shot,       ///< from the announcement of the opponent's shot until its copy has ended here
    matchOver,  ///< once the match has ended here
};

/// Applies the opponent's messages to the table. Only a message at its moment reaches a receiver; without an online
/// table, and for a value that makes no sense there, each does nothing.
class OctaroPoolNetworkMessenger : public NetworkMessenger, public OctaroPoolMessenger {
public:
    bool isMoment(MessageMoment moment);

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
    bool mayPutDownCueBall(bool isLastWord);
    Routine holdMessagesUntilJudged();

    /// Present from the announcement of the opponent's shot until its copy has ended here.
    Handle<PhysicsManager> copyingShot_;
    Subscription shotEnd_;
    /// Until then the opponent's next message may be the cue ball that its device dropped as its turn ran out.
    std::optional<double> lastWordBy_;
};

} // namespace korvi
