// What the search screens show while a seat is empty, and when it is taken.
#include "backend/Constants.h"
#include "backend/Extensions.h"
#include "backend/GameManager.h"
#include "engine/ui/Navigator.h"
#include "hub/NetworkManager.h"
#include "screens/PlayerProfileUI.h"
#include "screens/UIManager.h"

namespace korvi {
namespace {

using AppCore = KorviPool::Pool::GameManager;

constexpr double slotMachineDelay = 0.25; // seconds
constexpr float stripTurnover = 1.5f;     // pictures: past this the strip takes the next one and steps back by one
constexpr float textFadeTime = 2;         // seconds

} // namespace

// Picks the screen from the current game mode at each call, so a change of mode redirects the
// methods that go through it.
SearchScreen& UIManager::searchScreen() {
    if (AppCore::Instance()->IsTournament()) return tournamentSearchOpponentScreen;
    return searchOpponentScreen;
}

void UIManager::showSearchScreen() {
    SearchScreen& screen = searchScreen();
    // Hiding the coins also readies RoomJoinEffect for the next opponent: it skips the stakes
    // while they are visible, and a count still running stops writing once they are hidden.
    searchOpponentScreen.coin_gameObject.hide();
    screen.vs_gameObject.hide();
    // RoomJoinEffect may have counted the coins on both cards down, so they are put back before a
    // new search is shown.
    screen.mainPlayerUI->restoreStake();
    screen.opponentUI->restoreStake();
    screen.opponentUI->SetPlayer(nullptr);
    screen.backButton.setEnabled(true);
    screen.showStatus("Searching for Opponent...");
    ui::navigate(AppCore::Instance()->IsTournament() ? Constants::SHOW_TOURNAMENT_SEARCH_SCREEN_GE
                                                     : Constants::SHOW_SEARCH_SCREEN_GE);
}

void UIManager::showThemeTitle() {
    searchOpponentScreen.themeTitleImage.setTexture(themeTitle(curThemeIndex));
    searchOpponentScreen.themeTitleImage.show();
}

void UIManager::announceOpponent() {
    // The changing search texts would otherwise overwrite the status set below.
    searchingTextCoroutine.stop();
    searchScreen().vs_gameObject.show();
    searchScreen().backButton.setEnabled(false);
    searchScreen().showStatus("Your Opponent is ready...");
}

void UIManager::stopSearchEffects() {
    searchingTextCoroutine.stop();
    StopAvatarAnim();
}

void UIManager::StartAvatarAnim() {
    ToggleLoading(false);
    restart(avatarCoroutine, AvatarCoroutine(searchScreen().opponentUI));
}

void UIManager::StopAvatarAnim() {
    avatarCoroutine.stop();
    searchScreen().opponentUI->scrollrect.hide();
}

Routine UIManager::AvatarCoroutine(Handle<PlayerProfileUI> card) {
    co_await seconds(slotMachineDelay);
    // A copy is shuffled, so the shared list of avatars keeps its order.
    std::vector<Texture> faces = searchOpponentScreen.opponentsAvatars;
    // The modulo below would divide by zero with no faces.
    if (faces.empty()) co_return;
    KorviPool::Extensions::Shuffle(faces);
    card->scrollrect.show();
    std::size_t topFace = 0;
    for (float risen = 0;;) {
        // At 1.7 the strip steps back to 0.7 and each face moves one slot up, so nothing seems to
        // jump. A loop is used because a long frame can pass several pictures: 2.8 becomes 1.8 and
        // then 0.8, two faces further on.
        while (risen > stripTurnover) { // a whole strip has gone by: the next face is on top
            risen -= 1;
            ++topFace;
        }
        // The faces wrap around: with three of them and topFace at 2, the slots show faces 2, 0,
        // 1.
        for (std::size_t slot = 0; slot < card->avatars.size(); ++slot)
            card->avatars[slot].setTexture(faces[(topFace + slot) % faces.size()]);
        card->content.setExtra("y", risen);
        co_await endOfFrame();
        risen += 2 * card->searchImagesScrollSpeed * time().delta();
    }
}

void UIManager::AnimateSearchingText(float time) { restart(searchingTextCoroutine, cycleSearchingText(time)); }

Routine UIManager::cycleSearchingText(float time) {
    SearchScreen& screen = searchScreen();
    const Callback<float> fade = bind([&screen](float alpha) { screen.waitingOpponent.setExtra("alpha", alpha); });
    // Keeps the pause after the fade from going negative. A time of 5 gives a fade of 2 and a
    // pause of 3; a time of 1.5 gives 1.5 and 0.
    const float fadeTime = std::min(textFadeTime, time);
    co_await seconds(time);
    while (true) {
        screen.showStatus(Constants::SEARCHING_SCREEN_TEXT[static_cast<std::size_t>(counterSearchText)]);
        // The counter is a member, so a restarted cycle goes on with the next text and not with
        // the first.
        counterSearchText = (counterSearchText + 1) % static_cast<int>(Constants::SEARCHING_SCREEN_TEXT.size());
        // Hides the new text before the fade begins, so it does not flash at full strength.
        fade(0);
        co_await tween(fadeTime, fade);
        co_await seconds(time - fadeTime);
    }
}

void UIManager::RoomJoinEffect(const PlayerProfilePtr& profile) {
    searchScreen().vs_gameObject.show();
    StopAvatarAnim();
    // The given profile is needed for the computer; onOpponentReady has already put a person on
    // the card.
    if (isAIMode) searchScreen().opponentUI->SetPlayer(profile);

    SearchOpponentScreen& screen = searchOpponentScreen;
    if (AppCore::Instance()->IsTournament() || screen.coin_gameObject.visible()) return; // the stakes go in once
    screen.prizeText.setText("0");
    screen.coin_gameObject.show();
    UIFxManager& effects = *AppCore::Instance()->uiFxManager;
    for (const UITransformAnimationData& trail : screen.coinAnimationDatas) effects.ShowCoinAnimation(trail);
    const int stake = NetworkManager::mainPlayerPrize();
    // The count runs from the stake down to 0 while the pot grows by both shares. With a stake of
    // 100 and 70 left, each card shows 70 and the pot 60; at 0 left the pot is 200.
    effects.countAlong(screen.coinAnimationDatas.front(), stake, 0, bind([&screen, stake](int left) {
                           if (!screen.coin_gameObject.visible()) return; // the seat has changed hands meanwhile
                           screen.prizeText.setText(QString::number(2 * (stake - left)));
                           screen.mainPlayerUI->SetCoin(left);
                           screen.opponentUI->SetCoin(left);
                       }));
}

} // namespace korvi
