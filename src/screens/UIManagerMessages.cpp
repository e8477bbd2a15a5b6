/*
 * Shows a short text in one of two panels, one for notices and one for errors, and takes it down
 * after a given time. Each panel has its own timer handle, so a notice and an error can be up
 * together.
 */
#include "screens/UIManager.h"

namespace korvi {
namespace {

void takeDown(GameInfoUI& info) {
    info.infoText.setText({});
    info.infoView.hide();
}

} // namespace

void UIManager::ShowGameInfo(const QString& message, float duration) {
    showTimed(gameInfoUI, gameInfoCoroutine, message, duration);
}

void UIManager::ShowGameErrorInfo(const QString& message, float duration) {
    showTimed(gameErrorInfoUI, gameErrorInfoCoroutine, message, duration);
}

void UIManager::HideGameInfo() { takeDown(gameInfoUI); }

void UIManager::HideGameErrorInfo() { takeDown(gameErrorInfoUI); }

void UIManager::OnSetGameplayValues(bool isMyCue) {
    constexpr float duration = 2.5f;
    ShowGameInfo(isMyCue ? "You are breaking\n Good luck!" : "Your opponent is breaking\n Good luck!", duration);
}

void UIManager::showTimed(GameInfoUI& info, RoutineHandle& hiding, const QString& message, float duration) {
    if (message.isEmpty()) return;
    info.infoText.setText(message);
    info.infoView.show();
    // The timer of an earlier message would otherwise hide this one too soon.
    hiding.stop();
    hiding = after(duration, [&info] { takeDown(info); });
}

} // namespace korvi
