/*
 * Shows the result of a match and animates its coins, then does the same for a rematch that starts
 * or is called off. `Show` and `ShowStakeReturned` share `fill`, which sets up both seats and pays
 * out the pot. Animation callbacks are bound to `effect_`, which is replaced whenever a new
 * result, a rematch or a cancellation takes over the screen.
 */
#include "match/PlayAgainMenu.h"

#include "backend/OpponentPlayer.h"
#include "backend/Player.h"
#include "hub/NetworkManager.h"
#include "match/BallPoolGameLogic.h"
#include "match/BallPoolPlayer.h"
#include "match/GameUIController.h"
#include "products/ProductTable2D.h"

namespace korvi {
namespace {

Texture titleOfTheme(int theme) {
    const auto table = scenes().find<ProductTable2D>();
    if (!table || table->themeName.empty()) return {};
    // A theme outside the list gets the first title: with three titles, theme 5 shows title 0.
    return table->themeName[theme >= 0 && theme < std::ssize(table->themeName) ? theme : 0];
}

} // namespace

PlayAgainMenu::Seat::Seat(const QString& prefix)
    : name(prefix + ".name"), image(prefix + ".picture"), coin(prefix + ".coins"), winnerIcon(prefix + ".winner"),
      playAgain(prefix + ".playAgain") {}

void PlayAgainMenu::Seat::fill(const PlayerData& player, bool isWinner) {
    name.setText(player.playerName);
    image.setTexture(player.playerTexture);
    winnerIcon.setVisible(isWinner);
    // The loser's label stays at this; `payOut` counts the winner's up from it.
    coin.setText("0");
}

void PlayAgainMenu::ShowMainPlayer() { Show(*BallPoolPlayer::mainPlayer()); }

void PlayAgainMenu::Show(const BallPoolPlayer& player) {
    // Both players staked the prize, so a prize of 50 makes a pot of 100. `ShowStakeReturned` pays
    // back just the player's own 50.
    fill(player, 2 * BallPoolPlayer::prize());
    showVerdict(player);
}

void PlayAgainMenu::ShowStakeReturned() {
    isStakeReturned_ = true;
    fill(*BallPoolPlayer::mainPlayer(), BallPoolPlayer::prize());
    // Has to follow `fill`, which marks the player it is given as the winner.
    mainPlayer.winnerIcon.hide(); // nobody won
    verdict.setExtra("key", "result.stakeBack");
}

void PlayAgainMenu::fill(const BallPoolPlayer& player, int pot) {
    wasOpened = true;
    pot_ = pot;
    effect_ = std::make_unique<Owner>(); // a result on screen gives way
    // Compares addresses, so callers must pass the seat itself; a copy of the main player would
    // count as the opponent.
    const bool mainPlayerWon = &player == BallPoolPlayer::mainPlayer();
    mainPlayer.fill(Player::PlayerData(), mainPlayerWon);
    otherPlayer.fill(OpponentPlayer::opponentPlayerData, !mainPlayerWon);
    themeTitle.setTexture(titleOfTheme(player.theme));
    rematchBtn.setVisible(BallPoolGameLogic::playMode == PlayMode::OnLine);
    for (ui::Label* coins : {&mainPlayer.coin, &otherPlayer.coin, &winnerCoins}) coins->setVisible(pot > 0);
    if (pot > 0) payOut(mainPlayerWon ? 0 : 1, pot);
}

void PlayAgainMenu::showVerdict(const BallPoolPlayer& winner) {
    // With two players on one device, "you" would be either.
    if (BallPoolGameLogic::playMode == PlayMode::HotSeat)
        verdict.setExtra("key", "result.over");
    else
        verdict.setExtra("key", &winner == BallPoolPlayer::mainPlayer() ? "result.won" : "result.lost");
}

// For a pot of 100 the winner's label runs from 0 to 100 while the pot's runs from 100 to 0. Both
// follow the same trail, which keeps them in step.
void PlayAgainMenu::payOut(int winnerIndex, int pot) {
    RoomJoinEffect(winnerIndex);
    count(coinAnimationDatas.front(), (winnerIndex == 0 ? mainPlayer : otherPlayer).coin, 0, pot);
    count(coinAnimationDatas.front(), winnerCoins, pot, 0);
}

void PlayAgainMenu::RoomJoinEffect(int index) {
    // The button comes back through the animation's callback. Whoever replaces `effect_` before
    // that has to see to the button, as `cancelRematch` does.
    homeBtn.hide();
    uIFxManager->ShowCoinAnimation(coinAnimationDatas.at(index), effect_->bind([this] { homeBtn.show(); }));
}

// The callback keeps a reference to the label, so pass one that outlives the animation, such as a
// member of this menu. The starting amount is written at once, so no old number shows before the
// first step.
void PlayAgainMenu::count(const UITransformAnimationData& trail, ui::Label& label, int from, int to) {
    label.setText(QString::number(from));
    uIFxManager->countAlong(trail, from, to,
                            effect_->bind([&label](int amount) { label.setText(QString::number(amount)); }));
}

void PlayAgainMenu::HideIwantPlayAgainView() {
    mainPlayer.playAgain.hide();
    otherPlayer.playAgain.hide();
}

void PlayAgainMenu::RematchJoinEffect() {
    effect_ = std::make_unique<Owner>();
    isJoining_ = true;
    homeBtn.hide();
    HideIwantPlayAgainView();

    Callback<> startRematch = effect_->bind([] { scenes().find<GameUIController>()->Play(); });
    // The exchange gives the callback to the first trail and an empty one to the rest; otherwise
    // `Play` would be called once for every trail.
    for (const auto& trail : rematchCoinAnimationDatas)
        uIFxManager->ShowCoinAnimation(trail, std::exchange(startRematch, {}));

    // With a stake of 50, each seat counts down from 50 to 0 while the pot grows from 0 to 100.
    const int stake = NetworkManager::mainPlayerPrize();
    const UITransformAnimationData& trail = rematchCoinAnimationDatas.front();
    count(trail, winnerCoins, 0, 2 * stake);
    count(trail, mainPlayer.coin, stake, 0);
    count(trail, otherPlayer.coin, stake, 0);
}

void PlayAgainMenu::cancelRematch() {
    ShowPlayAgainButton(false);
    HideIwantPlayAgainView();
    // If no rematch was being joined, the coins on screen still belong to the result and are left
    // as they are.
    if (!std::exchange(isJoining_, false)) return;

    // Replaces the owner that the pending call to `Play` is bound to. The labels then return to
    // the result: after a pot of 100, the seat with the winner's icon shows 100 again and the
    // other 0.
    effect_ = std::make_unique<Owner>();
    homeBtn.show();
    winnerCoins.setText("0");
    for (Seat* seat : {&mainPlayer, &otherPlayer})
        seat->coin.setText(QString::number(seat->winnerIcon.visible() ? pot_ : 0));
}

} // namespace korvi
