#include "backend/CoinBook.h"
#include "backend/Constants.h"
#include "backend/GameManager.h"
#include "backend/Player.h"
#include "backend/UpdateUserDetails.h"
#include "engine/core/Settings.h"
#include "hub/NetworkEngine.h"
#include "hub/NetworkGameAdapter.h"
#include "hub/NetworkManager.h"
#include "match/BallPoolPlayer.h"
#include "match/GameManager.h"
#include "match/GameUIController.h"
#include "match/MatchEndInfo.h"
#include "match/PlayAgainMenu.h"
#include "physics/PhysicsManager.h"
#include "platform/RoomClient.h"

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
    player.currentGold = CoinBook::coinsOf(user);
    player.totalGold = user.totalGold;
}

} // namespace

void GameUIController::Rematch() {
    PlayAgainMenu& menu = *gameManager->playAgainMenu;
    if (!menu.offersRematch()) return; // a second tap within the frame
    if (!BallPoolPlayer::mainPlayer()->isWinner && Player::PlayerData().currentGold < NetworkManager::mainPlayerPrize())
        return popup.Show("Oops!", Constants::POPUP_NOT_ENOUGH_GOLD_THEME_MESSAGE, PopUpType::Ok);

    menu.ShowPlayAgainButton(false);
    restart(rematchRequest_, askForRematch());
    // An opponent who has gone quiet, or a server that no longer answers, must not keep the offer open for good.
    rematchAnswer_.stop();
    rematchAnswer_ = after(setting<double>("online.rematchAnswerTime"), [this] { giveUpRematch(); });
}

void GameUIController::giveUpRematch() {
    // Both have asked and the rematch is on its way, or the departure has closed the offer and said so.
    if (gameManager->playAgainMenu->isJoining() || !BallPool::GameManager::isPlayerConnectedToTheRoom()) return;
    rematchRequest_.stop();
    gameManager->withdrawRematchWish();
    popup.Show("Oops!", "Your opponent did not answer.", PopUpType::Ok);
}

// The server opens the next match of the room when both have asked, and a report that reached it after that would
// be taken for the next match's. So each side asks only once the server has counted this one, and the pot is never
// added here: the coins that the rematch states outright then hold it exactly once.
Routine GameUIController::askForRematch() {
    const RoutineHandle report = gameManager->resultReport; // awaited through `->`, g++ 12 resumes on a stale pointer
    co_await report;
    const int playedBefore = Player::PlayerData().gamesPlayed;
    co_await refreshRecord();
    if (!BallPool::GameManager::isPlayerConnectedToTheRoom()) co_return; // the departure has closed the offer
    PlayAgainMenu& menu = *gameManager->playAgainMenu;
    if (Player::PlayerData().gamesPlayed == playedBefore) {
        menu.ShowPlayAgainButton(true);
        rematchAnswer_.stop();
        co_return popup.Show("Oops!", Constants::POPUP_SOMETHING_WENT_WRONG_MESSAGE, PopUpType::Ok);
    }
    NetworkManager::network().adapter->RequestForRematch();
    menu.Show_MainPlayerWantToPlayAgain();
    gameManager->registerRematchWish();
}

void GameUIController::Play() { restart(rematchStart_, startRematch()); }

Routine GameUIController::startRematch() {
    if (!BallPool::GameManager::isPlayerConnectedToTheRoom()) co_return; // the departure cancels it
    physicsManager->Disable();
    PlayerData& player = Player::PlayerData();
    const std::int64_t stake = NetworkManager::mainPlayerPrize();
    player.currentGold -= stake;
    // The server takes the stake for the next match of the room, and holds it for this seat until the result.
    const auto taken = std::make_shared<bool>(false);
    const QString room = platform::roomService().roomName();
    const RoutineHandle update =
        WebService::Instance()->SendRequest(UPDATE_USER_URL, recordText(UpdateUserDetails(player, room)),
                                            bind([taken](bool ok, const QString&) { *taken = ok; }), "PUT");
    co_await update;
    if (*taken) co_return scenes().load(playScene);
    // The update may have reached the server and only its answer been lost. Leaving before the table is the report
    // that gives back whatever stake the server holds for this seat, and nothing that it does not.
    player.currentGold += stake;
    gameManager->EndMatchServerUpdate(MatchEndInfo::ofThisMatch(false, true));
    GoHome(true);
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
}

} // namespace korvi
