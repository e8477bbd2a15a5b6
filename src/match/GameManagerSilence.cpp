#include "engine/core/Settings.h"
#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "match/BallPoolGameLogic.h"
#include "match/GameManager.h"
#include "match/TimeController.h"
#include "physics/PhysicsManager.h"
#include "physics/ShotController.h"

// An opponent whose connection holds but who plays no more: it counts as gone once the table has waited on it too
// long, as though the room service had seen it leave. Its turn is timed here, from the moment it passed to it: the
// clocks it sends are its own to state, and one that kept time standing still would hold the turn for ever.
namespace korvi::BallPool {

GameManager::Awaiting GameManager::awaiting() const {
    if (!enabled() || isMatchOver() || applicationIsPaused) return Awaiting::Nothing;
    const bool isShotUnderWay = physicsManager->inMove || shotController->inMove;
    // The opponent aims and sends its clock; or this side copies its shot, which only the opponent can stop.
    if (BallPoolGameLogic::controlFromNetwork()) return isShotUnderWay ? Awaiting::Shot : Awaiting::Aim;
    // This side's shot is over here; the cue is held until the opponent's copy of it is over too.
    if (!isShotUnderWay && !NetworkManager::network().opponenWaitingForYourTurn) return Awaiting::Answer;
    return Awaiting::Nothing;
}

Routine GameManager::watchOpponent() {
    const double turnLimit = timeController->maxPlayTime + setting<double>("match.silentTurnMarginSeconds");
    const double shotLimit = setting<double>("match.silentShotSeconds");
    Awaiting awaited = Awaiting::Nothing;
    for (double since = time().now();; co_await nextFrame()) {
        if (const Awaiting now = awaiting(); std::exchange(awaited, now) != now) since = time().now();
        const double limit = awaited == Awaiting::Aim ? turnLimit : shotLimit;
        if (awaited != Awaiting::Nothing && time().now() - since > limit) break;
    }
    Log::warning("The opponent has gone silent");
    NetworkManager::network().OpponentLeftRoom();
}

} // namespace korvi::BallPool
