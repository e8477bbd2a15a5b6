/*
 * Fills the list of recorded shots, keeps one of them selected and replays it on request. The
 * selected number is held in `replayNumberValue`; `SetReplayNumber` updates it together with the
 * widgets, then `OnReplayNumberChanged` has the game manager set the balls for it.
 */
#include "engine/ui/Navigator.h"
#include "match/GameManager.h"
#include "match/GameUIController.h"
#include "match/HudWidgets.h"
#include "physics/PhysicsManager.h"
#include "physics/ReplayManager.h"

namespace korvi {
namespace {

QString entryName(int number) { return "Replay " + QString::number(number); }

} // namespace

void GameUIController::fillReplayPicker() {
    ReplayPicker& picker = widgets->replayNumber;
    const int count = physicsManager->replayManager.GetReplayDataCount();
    for (int number = 0; number < count; ++number) picker.entries.append({{"text", entryName(number)}});
    // Must come before the closing `SetReplayNumber`: `OnReplayNumberChanged` leaves the balls
    // alone while the bar is hidden.
    picker.bar.setVisible(count > 0);
    if (count == 0) return;

    listen(picker.entries.onAction, [this](int number, const QString&) {
        SetReplayNumber(number, true);
        ui::navigate("ShowHUD");
    });
    listen(picker.play.onClick, [this] {
        widgets->replayNumber.setIdle(false);
        Shot(true);
    });
    SetReplayNumber(0, true);
}

void GameUIController::SetReplayNumber(int number, bool setReplay) {
    const bool changed = std::exchange(replayNumberValue, number) != number;
    ReplayPicker& picker = widgets->replayNumber;
    picker.selection.setText(entryName(number));
    picker.entries.setExtra("selected", number);
    picker.setIdle(true);
    // `setReplay` forces the balls to be set even for an unchanged number, as when entry 0 is
    // selected while the value is already 0.
    if (changed || setReplay) OnReplayNumberChanged();
}

void GameUIController::OnReplayNumberChanged() {
    if (widgets->replayNumber.bar.visible()) gameManager->SetBallsState(replayNumberValue);
}

} // namespace korvi
