#include "backend/OpponentPlayer.h"
#include "backend/WebService.h"
#include "engine/ui/Navigator.h"
#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "match/BallPoolPlayer.h"
#include "match/GameManager.h"
#include "match/GameUIController.h"
#include "match/MatchEndInfo.h"
#include "match/PlayAgainMenu.h"
#include "physics/ShotController.h"

// The payout, the result screens, the report and the wish for a rematch.
namespace korvi::BallPool {

bool GameManager::isMatchOver() const {
    return playAgainMenu->wasOpened || gameUIController->tournamentWinScreenIsActive;
}

void GameManager::TriggerPlayAgainMenu(bool isOn) {
    if (!isOn) return;
    UpdateTickTimerSound(false);
    if (isMatchOver()) return;
    BallPoolPlayer::UpdateCouns(false);
    BallPoolPlayer::SaveCoins();

    const bool won = BallPoolPlayer::mainPlayer()->isWinner;
    gameUIController->closeOverlays();
    hideBanner();
    if (IsTournament()) {
        gameUIController->ShowTournamentWinScreen(won);
    } else {
        ui::navigate("ShowWinningScreen");
        playAgainMenu->Show(*BallPoolPlayer::GetWinner());
    }
    // Of two devices only one names the winner.
    const bool speaksForBoth = OpponentPlayer::isAI || isRoomMaster_;
    if (!speaksForBoth) resultLeftToMaster_ = won;
    EndMatchServerUpdate(speaksForBoth ? MatchEndInfo::ofThisMatch(won, false) : MatchEndInfo{});
}

void GameManager::OpenPlayAgainMenuForMainPlayer() {
    BallPoolPlayer::SetWinner(BallPoolPlayer::mainPlayer()->playerId);
    BallPoolPlayer::ReturnMainPlayerCouns();
    const bool wasPlayed = shotController->opponenIsReadToPlay();
    if (wasPlayed) BallPoolPlayer::ReturnMainPlayerCouns();
    BallPoolPlayer::SaveCoins();
    hideBanner();
    ui::navigate("ShowWinningScreen");
    if (wasPlayed)
        playAgainMenu->ShowMainPlayer();
    else
        playAgainMenu->ShowStakeReturned();
}

void GameManager::EndMatchServerUpdate(const MatchEndInfo& matchEndInfo, Callback<QString> onAnswer) {
    if (BallPoolPlayer::isPracticeMatch) return;
    const auto logReply = unowned([onAnswer = std::move(onAnswer)](bool ok, const QString& reply) {
        Log::info((ok ? "Match result reported: " : "Match result not reported: ") + reply);
        if (ok) onAnswer(reply);
    });
    resultReport =
        WebService::Instance()->SendRepeatableRequest(endMatchURL, recordText(matchEndInfo), logReply, "PUT");
}

void GameManager::registerRematchWish() {
    if (isRematchWithdrawn_) return;
    if (std::exchange(isRematchRequestEnable, true)) playAgainMenu->RematchJoinEffect();
}

void GameManager::withdrawRematchWish() {
    isRematchWithdrawn_ = true;
    playAgainMenu->cancelRematch();
    // The opponent still counts this side's wish: left alone in the room, a late ask of its own cannot start a
    // rematch there. This side has said why already, so its own departure is not announced to it.
    isOutOfRoom_ = true;
    NetworkManager::network().LeftRoom();
}

} // namespace korvi::BallPool
