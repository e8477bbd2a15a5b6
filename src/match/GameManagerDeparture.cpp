#include "engine/core/Settings.h"
#include "hub/NetworkEngine.h"
#include "match/BallPoolGameLogic.h"
#include "match/BallPoolPlayer.h"
#include "match/GameManager.h"
#include "match/GameUIController.h"
#include "match/MatchEndInfo.h"
#include "match/PlayAgainMenu.h"
#include "physics/ShotController.h"
#include "platform/RoomClient.h"
#include "screens/UIManager.h"

// Matches that end without the black: somebody leaves, loses the connection or stays away too long.
namespace korvi::BallPool {
namespace {

constexpr float noticeSeconds = 5;

} // namespace

void GameManager::onNetwork(NetworkState state) {
    if (BallPoolGameLogic::playMode != PlayMode::OnLine) return;
    if (state == NetworkState::Rematch) return onRematchRequested();
    // A moment without the Internet is no loss while the room holds.
    const bool isEnd = state == NetworkState::LeftRoom || state == NetworkState::LostConnection;
    if (!isEnd || isPlayerConnectedToTheRoom() || std::exchange(isOutOfRoom_, true)) return;
    if (state == NetworkState::LeftRoom && platform::roomService().isConnected())
        onOpponentGone();
    else
        start(onLinkLost());
}

void GameManager::onRematchRequested() {
    if (isRematchWithdrawn_) return; // too late: this side was told that no answer came
    playAgainMenu->Show_OtherPlayerWantToPlayAgain();
    registerRematchWish();
}

void GameManager::onOpponentGone() {
    ShowGameErrorInfo(BallPoolPlayer::otherPlayer()->name + " has left the game", noticeSeconds);
    if (!isMatchOver()) {
        abandonTable();
        if (IsTournament())
            gameUIController->ShowTournamentWinScreen(true);
        else
            OpenPlayAgainMenuForMainPlayer();
        EndMatchServerUpdate(MatchEndInfo::ofThisMatch(true, true), bind(&GameManager::onWinByLeavingAnswered));
    } else if (const auto won = std::exchange(resultLeftToMaster_, std::nullopt)) {
        // The master may have gone with its report unsent; the server counts this one only if none came.
        EndMatchServerUpdate(MatchEndInfo::ofThisMatch(*won, false));
    }
    playAgainMenu->cancelRematch();
}

void GameManager::onWinByLeavingAnswered(const QString& reply) {
    // The opponent may have gone before this side's arrival reached the room, which the server alone knows. A report
    // that was not counted says nothing: an earlier attempt, or the opponent's own report, has settled the match.
    const Json answer = jsonField<Json>(parseJson(reply), "data");
    const bool gaveStakesBack = jsonField<bool>(answer, "counted", false) && !jsonField<bool>(answer, "played", true);
    if (gaveStakesBack && !IsTournament() && !playAgainMenu->isStakeReturned()) playAgainMenu->ShowStakeReturned();
}

Routine GameManager::onLinkLost() {
    playAgainMenu->cancelRematch();
    if (isMatchOver()) co_return;
    abandonTable();
    // Asked again whenever another dialog has taken its place: the table has nothing else to offer.
    Popup& popup = gameUIController->popup;
    for (bool goingHome = false; !goingHome;) {
        popup.Show("Oops!", "The connection to the match was lost.", PopUpType::Ok, bind([this] {
                       leaveAnUnplayedMatch();
                       gameUIController->GoHome(true);
                   }),
                   {}, "Go Home");
        co_await until([&popup] { return !popup.IsVisible(); });
        goingHome = leaveRoutine_.running();
    }
}

void GameManager::leaveAnUnplayedMatch() {
    if (shotController->opponenIsReadToPlay() || isMatchOver()) return;
    BallPoolPlayer::ReturnMainPlayerCouns();
    BallPoolPlayer::SaveCoins();
    if (BallPoolGameLogic::playMode != PlayMode::OnLine || std::exchange(hasReportedDeparture_, true)) return;
    // The player does not wait for the answer: the report outlives the table, and the menu that is up when the
    // server answers takes the coins from its record.
    EndMatchServerUpdate(MatchEndInfo::ofThisMatch(false, true), unowned([] {
                             if (const auto menu = scenes().find<UIManager>()) menu->refreshCoinsFromServer();
                         }));
}

void GameManager::abandonTable() {
    UpdateTickTimerSound(false);
    gameUIController->closeOverlays();
    shotController->UndoShot();
    shotController->setEnabled(false);
    setEnabled(false);
}

void GameManager::onPause(bool paused) {
    const bool wasPaused = std::exchange(applicationIsPaused, paused);
    if (paused)
        applicationPauseSeconds = time().uptime();
    else if (wasPaused && time().uptime() - applicationPauseSeconds >= setting<int>("online.backgroundTimeout") + 1)
        gameUIController->ForceGoHome();
}

Routine GameManager::WaitAndGoToHome(NetworkState state) {
    co_await endOfFrame();
    co_await endOfFrame();
    setEnabled(false);
    if (!playAgainMenu->wasOpened && state == NetworkState::LeftRoom)
        OpenPlayAgainMenuForMainPlayer();
    else if (playAgainMenu->wasOpened || state == NetworkState::LostConnection)
        gameUIController->GoHome(false);
}

} // namespace korvi::BallPool
