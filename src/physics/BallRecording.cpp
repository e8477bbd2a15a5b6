// A ball's record of the current shot, and what the opponent is told of it.

#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "match/BallPoolGameLogic.h"
#include "physics/Ball.h"
#include "physics/PhysicsManager.h"

namespace korvi {
namespace {

bool isRecording() { return BallPoolGameLogic::playMode != PlayMode::Replay; }

} // namespace

QString Ball::mechanicalStateData() const {
    return MechanicalState::StateToString({receivedTime.value_or(physicsManager().moveTime), pocketId(), hitShapeId(),
                                           position(), body().velocity(), body().angularVelocity()});
}

void Ball::beginRecord() {
    if (!isRecording()) return;
    setHitShapeId(noContact);
    savedTime = -1;
    moveData = mechanicalStateData();
}

// One state a step is enough for a replay, but the opponent's rules have to hear of every contact.
void Ball::recordContact() {
    if (!isRecording() || inPocket()) return;
    const float time = receivedTime.value_or(physicsManager().moveTime);
    const QString text = mechanicalStateData();
    if (std::exchange(savedTime, time) != time) moveData += text;
    send(text);
}

void Ball::recordPocketEntry() {
    if (!isRecording()) return;
    if (!BallPoolGameLogic::controlFromNetwork()) setInPocket(true);
    append();
}

void Ball::closeRecord() {
    if (!isRecording()) return;
    // The ball takes the rounded position of its text, so that both devices go on from the very same table.
    if (!inPocket()) setMechanicalStateData(append());
    physicsManager().replayManager.SaveReplay(id, moveData);
}

QString Ball::append() {
    QString text = mechanicalStateData();
    moveData += text;
    send(text);
    return text;
}

void Ball::send(const QString& stateText) const {
    if (BallPoolGameLogic::controlInNetwork())
        NetworkManager::network().SendRemoteMessage("SetMechanicalStatesFromNetwork", {id, stateText});
}

} // namespace korvi
