/*
 * Plays recorded shots one after another without the player's controls. setUpReplay hides the cue
 * and listens for the end of a shot, replayShot strikes the record the UI's number points to, and
 * selectNextReplay moves that number on.
 */
#include "hub/DataManager.h"
#include "match/GameManager.h"
#include "match/GameUIController.h"
#include "physics/Ball.h"
#include "physics/PhysicsManager.h"
#include "physics/ShotController.h"

namespace korvi {

void ShotController::setUpReplay() {
    listen(physicsManager->OnStartShot, [this] { shotBack.show(); });
    listen(physicsManager->OnEndShot, &ShotController::selectNextReplay);
    setEnabled(false);
    forceSlider.setEnabled(false);
    hand->setActive(false);
    ballChecker->setActive(false);
    cueSlider->setActive(false); // a replay shows no cue

    const bool isEmpty = physicsManager->replayManager.GetReplayDataCount() <= 0;
    shotBack.setVisible(isEmpty);
    haveReplayText.setVisible(isEmpty);
}

void ShotController::replayShot() {
    // A record without an impulse is skipped by moving on to the next number.
    const auto impulse = physicsManager->replayManager.GetImpulse(uiController->replayNumberValue);
    if (!impulse) return selectNextReplay();
    Log::info("set impulse " + DataManager::Vector3ToString(impulse->impulse));
    strike(*impulse);
    for (const Handle<Ball>& ball : gameManager->balls) ball->SrartFollow();
}

void ShotController::selectNextReplay() {
    const int count = physicsManager->replayManager.GetReplayDataCount();
    // The number wraps around: with three records it runs 0, 1, 2 and 0 again, and with none it
    // stays at 0.
    const int next = uiController->replayNumberValue + 1 < count ? uiController->replayNumberValue + 1 : 0;
    Log::warning(QString("replayNumber %1  %2").arg(next).arg(count));
    inMove = false;
    uiController->SetReplayNumber(next, count == 1);
    // Lifts the cover that the start of the shot put up, unless the text shown for an empty list
    // is visible.
    shotBack.setVisible(haveReplayText.visible());
}

} // namespace korvi
