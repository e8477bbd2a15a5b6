#pragma once

#include "physics/BallListener.h"
#include "physics/BallState.h"
#include "platform/Sound.h"

namespace korvi {

/// The side of a ball that is shown, heard and recorded. Its object follows the body, which is `listener`'s.
class Ball : public Component {
public:
    using MechanicalState = korvi::MechanicalState;

    // Given by whoever dresses the table; a ball does without them. `ballBlick` is the 2D table's highlight.
    Handle<GameObject> lightCentre, ballShadow, ballBlick;
    platform::Clip ballHitBallClip = platform::Clip::BallHit;
    platform::Clip ballHitPocketClip = platform::Clip::Pocket;
    platform::Clip ballHitBoardClip = platform::Clip::CushionHit;
    Handle<BallListener> listener;
    int id = 0;
    float radius = 0;
    /// The state texts of the current shot; in a replay, those being played.
    QString moveData;

    Vec3 position() const { return body().position(); }
    void setPosition(Vec3 position);
    bool inPocket() const { return body().isKinematic(); }
    void setInPocket(bool value) { body().setKinematic(value); }
    int pocketId() const { return listener->pocketId; }
    void setPocketId(int value) { listener->pocketId = value; }
    int hitShapeId() const { return listener->hitShapeId; }
    void setHitShapeId(int value) { listener->hitShapeId = value; }
    /// Inside `PhysicsManager::clothSpace`.
    bool inSpace() const;
    /// Casts meet this ball.
    bool isCast() const { return body().state.enabled; }
    void setIsCast(bool value) { body().state.enabled = value; }

    QString mechanicalStateData() const;
    /// A text that cannot be read, or that does not fit this table, changes nothing.
    void setMechanicalStateData(const QString& text);

    void OnState(BallState state);

    /// Takes a state of the opponent's shot, to be applied when this device's copy has got that far.
    void SetMechanicalStatesFromNetwork(const QString& text);
    /// Loads that recorded shot and goes to its start; the pocket runs and the shadow follow.
    void SetMechanicalState(int number);
    /// Plays the loaded record along with the shot that has just been started.
    void SrartFollow();

    void SetBallShadowAndBlickBlick();
    Vec3 CalculateBallShadowPosition() const;
    Vec3 CalculateBallBlickPosition() const;

private:
    /// A source, and how many of its kind the whole table is playing.
    struct ContactSound {
        platform::SoundSource source;
        int& playingCount;
    };

    void onCreate() override;
    void onStart() override { SetBallShadowAndBlickBlick(); }
    void onUpdate() override;

    Rigidbody& body() const { return *listener->body; }
    PhysicsManager& physicsManager() const;

    void followBody();
    void showShadowIfOnTable();
    void playContact(ContactSound& sound);
    Routine countWhilePlaying(ContactSound* sound);
    void playPocket();

    void beginRecord();
    void recordContact();
    void recordPocketEntry();
    void closeRecord();
    /// Gives the text that it added.
    QString append();
    void send(const QString& stateText) const;

    std::optional<MechanicalState> readState(const QString& text) const;
    void applyMotion(const MechanicalState& state);
    void apply(const MechanicalState& state);
    void FollowMoveFromNetwork(const MechanicalState& state);
    void FollowMoveInReplay(const MechanicalState& state);
    Routine followRecord();
    void playRecordUpTo(int step);
    void finishReplay();

    static inline int ballSoundsPlaying = 0;
    static inline int boardSoundsPlaying = 0;
    ContactSound ballSound{{}, ballSoundsPlaying};
    ContactSound boardSound{{}, boardSoundsPlaying};
    platform::SoundSource pocketSound;

    /// The shot time of the last contact in the record.
    float savedTime = -1;
    /// While a received state is being followed: its time, which goes into this device's record.
    std::optional<float> receivedTime;
    /// What a replay has yet to apply.
    std::deque<MechanicalState> mechanicalStates;
    RoutineHandle following;
};

} // namespace korvi
