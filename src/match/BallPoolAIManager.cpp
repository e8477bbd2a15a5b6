/*
 * Runs the computer's search from start to finish within one call. The pockets are gathered once
 * on creation, and each search then picks between the break and the geometric calculator. The
 * outcome is left in info and haveExaption before the end event is raised, so listeners can read
 * both there.
 */
#include "match/BallPoolAIManager.h"

#include "match/BallAICalculator.h"
#include "match/GameManager.h"
#include "physics/Ball.h"
#include "physics/PhysicsManager.h"
#include "physics/PocketListener.h"
#include "physics/ShotController.h"
#include "physics/Turn.h"

namespace korvi {
namespace {

// Shares of full strength, for every shot but the break.
constexpr float softestShot = 0.5f;
constexpr float hardestShot = 0.7f;

// Walks the tree depth first, a node before its children, so pockets may sit at any depth below
// the parent.
void collectPockets(const GameObject& node, std::vector<Handle<PocketListener>>& found) {
    if (auto* pocket = node.get<PocketListener>()) found.emplace_back(pocket);
    for (const GameObject* child : node.children()) collectPockets(*child, found);
}

} // namespace

void BallPoolAIManager::onCreate() { collectPockets(*pockets, targets); }

void BallPoolAIManager::CalculateAI() {
    if (calculateAI || shotController->inMove || shotController->physicsManager->inMove) return;
    // Set before the start event, so a listener that calls back into this method returns at the
    // check above.
    calculateAI = true;
    haveExaption = cancelCalculateAI = false;
    OnStartCalculateAI.raise(*this);

    info = search();
    haveExaption = !info.targetBall || FindException(info.targetBall->id);
    // Cleared before the end event, so a listener there is not turned away by the flag.
    calculateAI = false;
    OnEndCalculateAI.raise(*this);
}

BestTargetBallInfo BallPoolAIManager::search() {
    const float fullStrength = shotController->physicsManager->ballMaxVelocity;
    // From behind the head string no pot is ever on: the break is struck as a player would.
    if (Turn::isBreak()) return BallAICalculator::BreakShot(*shotController->cueBall, gameManager->balls, fullStrength);
    // With a full strength of 10, the impulse falls between 5 and 7.
    return BallAICalculator::FindBestTargetBall(
        *shotController->cueBall, targets, gameManager->balls, rng().range(softestShot, hardestShot) * fullStrength,
        [this](int id) { return FindException(id); },
        Turn::hasBallInHand() ? shotController->clothSpace.get() : nullptr, shotController->ballLayer,
        shotController->boardLayer);
}

void BallPoolAIManager::CancelCalculateAI() {
    cancelCalculateAI = true;
    calculateAI = false;
}

} // namespace korvi
