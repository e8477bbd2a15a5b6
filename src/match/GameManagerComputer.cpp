#include "match/BallPoolAIManager.h"
#include "match/BallPoolPlayer.h"
#include "match/GameManager.h"
#include "match/GameUIController.h"
#include "match/OctaroPoolGameManager.h"
#include "physics/PhysicsManager.h"
#include "physics/ShotController.h"
#include "products/ProductAI.h"

// The pacing of the computer's turn, and the shots that it lays out for the player.
namespace korvi::BallPool {
namespace {

// Seconds that make the computer seem to think, and then to hesitate over its shot.
constexpr double thinkingTime = 0.3;
constexpr float shortestHesitation = 1;
constexpr float longestHesitation = 2.5f;

} // namespace

void GameManager::connectComputer() {
    listen(matchCore_->OnCalculateAI, &GameManager::onComputerTurn);
    listen(shotController->OnEndCalculateAI, &GameManager::onComputedShotLaidOut);
    // A wait left over from a shot that was struck sooner must not strike in the next turn.
    listen(physicsManager->OnStartShot, [this] { computerWait_.stop(); });
    listen(assistButton.onClick, [this] {
        if (canAssist()) aiManager->CalculateAI();
    });
}

void GameManager::onComputerTurn() {
    shotController->setEnabled(false);
    computerWait_.stop();
    computerWait_ = after(thinkingTime, [this] { aiManager->CalculateAI(); });
}

void GameManager::onComputedShotLaidOut() {
    computerWait_.stop();
    computerWait_ = after(rng().range(shortestHesitation, longestHesitation), [this] {
        if (!shotController->inMove && !shotController->activateAfterCalculateAI) gameUIController->Shot(false);
    });
}

bool GameManager::canAssist() const {
    return shotController->canShoot() && (BallPoolPlayer::isPracticeMatch || ProductAI::aiCount() > 0);
}

void GameManager::UpdateAICount() {
    aiCountText.setText(QString::number(ProductAI::aiCount()));
    aiCountText.setVisible(!BallPoolPlayer::isPracticeMatch); // free in practice
}

} // namespace korvi::BallPool
