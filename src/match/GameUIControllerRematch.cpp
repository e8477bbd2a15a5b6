#include "backend/Constants.h"
#include "backend/GameManager.h"
#include "backend/Player.h"
#include "backend/UpdateUserDetails.h"
#include "hub/NetworkEngine.h"
#include "hub/NetworkGameAdapter.h"
#include "hub/NetworkManager.h"
#include "match/BallPoolPlayer.h"
#include "match/GameManager.h"
#include "match/GameUIController.h"
#include "match/PlayAgainMenu.h"
#include "physics/PhysicsManager.h"

namespace korvi {
namespace {

/// The other device may be the one that reports the match, so the server can be a moment behind.
constexpr int recordAttempts = 5;
constexpr double secondsBetweenAttempts = 0.5;

/// Takes over what a match changes.
void adoptResults(const User& user) {
    PlayerData& player = Player::PlayerData();
    player.experience = user.experience;
    player.gamesPlayed = user.gamesPlayed;
    player.gamesWon = user.gamesWon;
    player.winStreak = user.winStreak;
    player.bestWinStreak = user.bestWinStreak;
    player.currentGold = user.currentGold;
    player.totalGold = user.totalGold;
}

} // namespace

void GameUIController::Rematch() {
    PlayAgainMenu& menu = *gameManager->playAgainMenu;
    if (!menu.offersRematch()) return; // a second tap within the frame
    if (!BallPoolPlayer::mainPlayer()->isWinner && Player::PlayerData().currentGold < NetworkManager::mainPlayerPrize())
        return popup.Show("Oops!", Constants::POPUP_NOT_ENOUGH_GOLD_THEME_MESSAGE, PopUpType::Ok);

    menu.ShowPlayAgainButton(false);
    NetworkManager::network().adapter->RequestForRematch();
    menu.Show_MainPlayerWantToPlayAgain();
    gameManager->registerRematchWish();
}

void GameUIController::Play() { restart(rematchStart_, startRematch()); }

Routine GameUIController::startRematch() {
    // The profile update states the coins outright, so one built from the old record would undo the pot.
    co_await gameManager->resultReport;
    co_await refreshRecord();
    if (!BallPool::GameManager::isPlayerConnectedToTheRoom()) co_return; // the departure cancels it

    physicsManager->Disable();
    PlayerData& player = Player::PlayerData();
    player.currentGold -= NetworkManager::mainPlayerPrize();
    WebService::Instance()->SendRequest(UPDATE_USER_URL, recordText(UpdateUserDetails(player)), {}, "PUT");
    scenes().load(playScene);
}

Routine GameUIController::refreshRecord() {
    for (int attempt = 0; attempt < recordAttempts; ++attempt) {
        const auto reply = std::make_shared<std::optional<QString>>();
        KorviPool::Pool::GameManager::GetUserDetails(
            Player::PlayerData().playerServerId,
            bind([reply](bool ok, const QString& text) { *reply = ok ? text : ""; }));
        co_await until([&reply] { return reply->has_value(); });

        const auto user = replyData<User>(true, reply->value_or(QString()));
        if (user && user->gamesPlayed > Player::PlayerData().gamesPlayed) co_return adoptResults(*user);
        co_await seconds(secondsBetweenAttempts);
    }
    if (BallPoolPlayer::mainPlayer()->isWinner)
        Player::PlayerData().currentGold += 2 * std::int64_t{BallPoolPlayer::prize()};
}

} // namespace korvi
