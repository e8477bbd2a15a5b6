// A ball that follows given states: the opponent's, or those of a recorded shot.

#include "hub/DataManager.h"
#include "match/BallPoolGameLogic.h"
#include "physics/Ball.h"
#include "physics/PhysicsManager.h"
#include "physics/PocketListener.h"
#include "physics/ShotClock.h"

#include <QScopedValueRollback>

namespace korvi {
namespace {

/// No position, speed or spin of a real shot comes near it.
constexpr float absurdLength = 1e4f;

// NaN and infinity fail this comparison too.
bool isPlausible(Vec3 vector) { return glm::length(vector) < absurdLength; }

} // namespace

std::optional<MechanicalState> Ball::readState(const QString& text) const {
    const auto state = MechanicalState::StateFromString(text);
    if (!state || text.isEmpty()) return {};
    const PhysicsManager& table = physicsManager();
    // The ids later become indexes into the table's lists, so their ranges are checked here for
    // all callers. A ball cannot have hit itself.
    const bool fits = state->time >= 0 && state->pocketId >= noPocket &&
                      state->pocketId < std::ssize(table.pocketListeners) && state->hitShapeId >= noContact &&
                      state->hitShapeId < std::ssize(table.ballsListener) && state->hitShapeId != id &&
                      isPlausible(state->position) && isPlausible(state->velocity) &&
                      isPlausible(state->angularVelocity);
    return fits ? state : std::nullopt;
}

void Ball::setMechanicalStateData(const QString& text) {
    if (const auto state = readState(text)) apply(*state);
}

void Ball::applyMotion(const MechanicalState& state) {
    setPosition(state.position);
    body().setVelocity(state.velocity);
    body().setAngularVelocity(state.angularVelocity);
}

void Ball::apply(const MechanicalState& state) {
    setInPocket(state.pocketId != noPocket);
    setPocketId(state.pocketId);
    applyMotion(state);
    // `SetState` makes `beginRecord` start `moveData` afresh, which would drop the shot so far. In
    // a replay nothing is recorded, and it only brings the shadow and highlight up to date.
    if (BallPoolGameLogic::playMode == PlayMode::Replay) OnState(BallState::SetState);
}

void Ball::SetMechanicalStatesFromNetwork(const QString& text) {
    const auto state = readState(text);
    if (!state) return;
    physicsManager().receiveState(
        {ShotClock::stepOf(state->time), state->isAtRest(), bind([this, state] { FollowMoveFromNetwork(*state); })});
}

// The motion is applied twice: first for this device's record and sounds, then over whatever the handlers did.
void Ball::FollowMoveFromNetwork(const MechanicalState& state) {
    // A potted ball takes no further states.
    if (inPocket()) return;
    // For the length of this call `mechanicalStateData` writes the sender's time instead of this
    // device's `moveTime`; the old value returns on leaving.
    const QScopedValueRollback recordedAt(receivedTime, std::optional(state.time));
    const PhysicsManager& table = physicsManager();
    // Not yet `apply`: for a pocketed state it would make the body kinematic, and `OnEnterPocket`
    // ignores such a body, so the pot would go unreported.
    applyMotion(state);
    if (state.pocketId != noPocket)
        listener->OnEnterPocket(*table.pocketListeners[static_cast<std::size_t>(state.pocketId)]);
    else if (state.namesNewContact() && state.hitShapeId == cushionContact)
        listener->OnHitBoard();
    else if (state.namesNewContact())
        listener->OnHitBall(*table.ballsListener[static_cast<std::size_t>(state.hitShapeId)]);
    apply(state);
}

void Ball::SetMechanicalState(int number) {
    following.stop();
    mechanicalStates.clear();
    moveData = physicsManager().replayManager.GetReplay(id, number);
    // An empty record gives an empty text here, which `readState` refuses, and the ball stays
    // where it is.
    const auto first = readState(DataManager::ConvertArrayDataToStringArray(moveData).value(0));
    if (!first) return;
    listener->pocket = nullptr;
    apply(*first);
    physicsManager().OnBallRestored.raise(*listener);
}

void Ball::SrartFollow() {
    mechanicalStates.clear();
    // A text that cannot be read is left out, and the states around it still play.
    for (const QString& text : DataManager::ConvertArrayDataToStringArray(moveData))
        if (const auto state = readState(text)) mechanicalStates.push_back(*state);
    // A ball that lay in a pocket when the shot began has nothing to play.
    if (!mechanicalStates.empty() && mechanicalStates.front().pocketId != noPocket) mechanicalStates.clear();
    restart(following, followRecord());
}

Routine Ball::followRecord() {
    while (!mechanicalStates.empty()) {
        playRecordUpTo(ShotClock::stepOf(physicsManager().moveTime));
        co_await physicsStep();
    }
}

// The table may stop before the last recorded state is due, so what is left is applied at once.
void Ball::finishReplay() { playRecordUpTo(ShotClock::lastStep); }

void Ball::playRecordUpTo(int step) {
    // With states at steps 10, 12 and 15, a call for step 12 applies the first two. The record
    // must be in order of time, since a later state in front holds back those behind it.
    while (!mechanicalStates.empty() && ShotClock::stepOf(mechanicalStates.front().time) <= step) {
        const MechanicalState state = mechanicalStates.front();
        mechanicalStates.pop_front();
        apply(state);
        FollowMoveInReplay(state);
    }
}

void Ball::FollowMoveInReplay(const MechanicalState& state) {
    if (state.pocketId != noPocket) {
        PhysicsManager& table = physicsManager();
        // Goes to the manager directly, because `apply` has already made the body kinematic and
        // the listener's `OnEnterPocket` would return at once.
        table.CallOnBallHitPocket(*listener, *table.pocketListeners[static_cast<std::size_t>(state.pocketId)], true);
        OnState(BallState::EnterInPocket);
    } else if (state.namesNewContact()) {
        OnState(state.hitShapeId == cushionContact ? BallState::HitBoard : BallState::HitBall);
    }
}

} // namespace korvi
