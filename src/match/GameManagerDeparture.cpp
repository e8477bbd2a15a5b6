#include "hub/NetworkEngine.h"
#include "match/BallPoolGameLogic.h"
#include "match/BallPoolPlayer.h"
#include "match/GameManager.h"
#include "match/GameUIController.h"
#include "match/MatchEndInfo.h"
#include "match/MatchRoom.h"
#include "match/PlayAgainMenu.h"
#include "physics/ShotController.h"

// Matches that end without the black: somebody leaves, loses the connection or stays away too long.
namespace korvi::BallPool {
namespace {

/// Seconds in the background that count as leaving.
constexpr double forfeitingPause = 26;
/// Seconds; a little more than this device's copy of a shot runs behind the shooter's.
constexpr double copyLag = 2;
constexpr float noticeSeconds = 5;

} // namespace

void GameManager::onNetwork(NetworkState state) {
    if (BallPoolGameLogic::playMode != PlayMode::OnLine) return;
    if (state == NetworkState::Rematch) return onRematchRequested();
    if (isPlayerConnectedToTheRoom() || std::exchange(isOutOfRoom_, true)) return;
    start(state == NetworkState::LeftRoom && MatchRoom::isServiceConnected() ? onOpponentGone() : onLinkLost());
}

void GameManager::onRematchRequested() {
    if (std::exchange(opponentWantsRematch_, true)) return;
    playAgainMenu->Show_OtherPlayerWantToPlayAgain();
    registerRematchWish();
}

Routine GameManager::onOpponentGone() {
    // The opponent may have left having won, with the last shot still rolling here.
    const double deadline = time().now() + copyLag;
    while (BallPoolGameLogic::controlFromNetwork() && shotController->inMove && !isResultShown() && time().now() < deadline)
        co_await nextFrame();

    ShowGameErrorInfo(BallPoolPlayer::otherPlayer()->name + " has left the game", noticeSeconds);
    if (!isResultShown()) {
        abandonTable();
        if (IsTournament())
            gameUIController->ShowTournamentWinScreen(true);
        else
            OpenPlayAgainMenuForMainPlayer();
        EndMatchServerUpdate(MatchEndInfo::ofThisMatch(true, true));
    }
    playAgainMenu->cancelRematch();
}

Routine GameManager::onLinkLost() {
    playAgainMenu->cancelRematch();
    if (isResultShown()) co_return;
    abandonTable();
    // Asked again whenever another dialog has taken its place: the table has nothing else to offer.
    Popup& popup = gameUIController->popup;
    for (bool goingHome = false; !goingHome;) {
        popup.Show("Oops!", "The connection to the match was lost.", PopUpType::Ok, bind([this] { gameUIController->GoHome(true); }), {}, "Go Home");
        co_await until([&popup] { return !popup.IsVisible(); });
        goingHome = leaveRoutine_.running();
    }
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
    else if (wasPaused && time().uptime() - applicationPauseSeconds >= forfeitingPause)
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
