#include "match/GameManager.h"

namespace korvi::BallPool {
namespace {

constexpr float ruleMessageSeconds = 3;
constexpr double secondsBetweenRuleMessages = 2;
constexpr float bannerSeconds = 4;

} // namespace

void GameManager::queueRuleMessage(const QString& info, bool isCenter) {
    if (!info.trimmed().isEmpty() && !isMatchOver()) start(showRuleMessage(info, isCenter));
}

Routine GameManager::showRuleMessage(QString info, bool isCenter) {
    co_await until([this] { return !gameInfoInProgress; });
    gameInfoInProgress = true;
    ShowGameInfo(info, ruleMessageSeconds, isCenter);
    co_await seconds(secondsBetweenRuleMessages);
    gameInfoInProgress = false;
}

void GameManager::ShowGameInfo(const QString& msg, float appearTime, bool isCenter) {
    showFor(isCenter ? gameInfoUICenter : gameInfoUI, msg, appearTime);
}

void GameManager::ShowGameErrorInfo(const QString& msg, float appearTime) { showFor(gameErrorInfoUI, msg, appearTime); }

// A result on screen ends what the table had to say of whose turn it is, also when the table begins behind it.
void GameManager::showBanner(const QString& text) {
    if (!isMatchOver()) showFor(ballType, text, bannerSeconds);
}

void GameManager::hideBanner() {
    ballType.pendingHide.stop();
    ballType.hide();
}

/// A new text gets its full time, whatever was left of its predecessor's.
void GameManager::showFor(GameInfoUI& view, const QString& text, float duration) {
    if (text.isEmpty()) return;
    view.show(text);
    view.pendingHide.stop();
    view.pendingHide = after(duration, [&view] { view.hide(); });
}

} // namespace korvi::BallPool
