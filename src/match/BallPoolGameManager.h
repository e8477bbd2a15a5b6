#pragma once

#include "engine/core/Owner.h"

#include <QString>

namespace korvi {

class Ball;
class BallPoolAIManager;
class BallPoolPlayer;
class PhysicsManager;
class PlayAgainMenu;

/// The core of a match: keeps the turn clock, and tells the screens what happens through its events.
class BallPoolGameManager : public Owner {
public:
    /// The running match's core; absent outside a match and during a replay.
    static inline Handle<BallPoolGameManager> instance;

    /// A turn starts: whether this device may shoot.
    Event<bool> OnEnableControl;
    Event<> OnGameComplite;
    /// A judged shot did not end the game.
    Event<> OnShotEnded;
    /// The computer must move.
    Event<> OnCalculateAI;
    Event<> OnShotAI;
    Event<int> OnSetPrize;
    Event<BallPoolPlayer&> OnSetPlayer;
    Event<BallPoolPlayer&, bool> OnSetActivePlayer;
    Event<BallPoolPlayer&> OnSetAvatar;
    Event<BallPoolPlayer&> OnSetActiveBallsIds;
    Event<float> OnUpdateTime;
    Event<> OnStartTime;
    Event<> OnStopTime;
    Event<> OnEndTime;
    /// A rule message, and whether it goes in the centre.
    Event<QString, bool> OnSetGameInfo;
    Event<QString, bool> OnSetGameInfoWithBool;
    Event<QString> OnDecideBallType;

    /// By ball id.
    std::vector<Handle<Ball>> balls;
    Handle<PhysicsManager> physicsManager;
    Handle<BallPoolAIManager> aiManager;
    float maxPlayTime = 30; // seconds of one turn
    /// The share of the turn that is used, from 0 to 1.
    float playTime = 0;
    /// The clock counts on this device.
    bool calculateTime = false;
    bool gameIsComplite = false;
    QString gameInfoText;

    void Initialize(const Handle<PhysicsManager>& physics, Handle<BallPoolAIManager> ai,
                    std::vector<Handle<Ball>> tableBalls);
    /// Takes the clock of the driving device; 1 or more is a time-out.
    void SetPlayTime(float time01);
    void EndTime();
    void SetGameInfo(const QString& info, bool isCenter);
    void SetBallType(const QString& data) { OnDecideBallType.raise(data); }
    QString GetBallsMechanicalsState() const { return {}; }
    /// Tells a ball that its body has moved, on the cloth or in a pocket.
    static void showMotion(Ball& ball);

    virtual void OnStartShot(const QString& data);
    virtual void OnEndShot(const QString& data);
    virtual void OnForceGoHome(int /*winnerId*/) {}
    virtual void OnDisable();

    void CallOnEnableControl(bool canShoot);
    void CallOnUpdateTime(float deltaTime);
    /// Nothing while the computer is already thinking.
    void CallOnCalculateAI();
    void CallOnGameComplite();
    void CallOnSetPrize(int prize) { OnSetPrize.raise(prize); }
    void CallOnSetPlayer(BallPoolPlayer& player) { OnSetPlayer.raise(player); }
    void CallOnSetAvatar(BallPoolPlayer& player) { OnSetAvatar.raise(player); }
    void CallOnSetActivePlayer(BallPoolPlayer& player, bool hasTurn) { OnSetActivePlayer.raise(player, hasTurn); }
    void CallOnSetActiveBallsIds(BallPoolPlayer& player) { OnSetActiveBallsIds.raise(player); }
    void CallOnShotAI() { OnShotAI.raise(); }
    void CallOnEndShot() { OnShotEnded.raise(); }

protected:
    static Handle<PlayAgainMenu> playAgainMenu();

private:
    void restartClock();
};

} // namespace korvi
