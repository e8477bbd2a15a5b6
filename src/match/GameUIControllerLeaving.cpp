/*
 * Takes the player out of the match, and shows and shares results. The leave button and the back
 * action ask through StopGame, whose yes runs leaveMatch; for a match under way that goes through
 * ForceGoHome, which reports the departure, to GoHome, which hands over to
 * gameManager->AdsForGameOver. GoHome does not load the home scene itself; LoadHomeScene does.
 * Friend invitations join this path at leaveMatch.
 */
#include "backend/Constants.h"
#include "backend/OpponentPlayer.h"
#include "backend/Player.h"
#include "engine/ui/Navigator.h"
#include "hub/NetworkManager.h"
#include "match/BallPoolGameLogic.h"
#include "match/BallPoolPlayer.h"
#include "match/GameManager.h"
#include "match/GameUIController.h"
#include "match/HudWidgets.h"
#include "match/MatchEndInfo.h"
#include "physics/PhysicsManager.h"
#include "physics/ShotController.h"
#include "platform/Sharing.h"
#include "social/FriendsRoomManager.h"

// The ways home, the tournament result, and sharing.
namespace korvi {
namespace {

// Seconds until the tournament result offers its buttons; longer while there is a message to read.
constexpr float buttonsDelay = 0.3f;
constexpr float buttonsDelayAfterMessage = 3.5f;
constexpr float noticeSeconds = 4;

} // namespace

void GameUIController::connectExits() {
    listen(widgets->leaveButton.onClick, &GameUIController::StopGame);
    listen(widgets->homeButton.onClick, [this] { GoHome(false); });
    listen(widgets->rematchButton.onClick, &GameUIController::Rematch);
    listen(ui::Navigator::Instance()->onBackAtRoot, [this] {
        // Back asks while the match runs, acts as the home button once that is showing, and does
        // nothing between the two.
        if (!gameManager->isMatchOver())
            StopGame();
        else if (widgets->homeButton.visible())
            GoHome(false);
    });
}

void GameUIController::StopGame() {
    popup.Show("Exit Game", "Do you want to leave the game?", PopUpType::OkCancel, bind(&GameUIController::leaveMatch));
}

void GameUIController::leaveMatch() {
    // An accepted invitation can lead here after the end of the match, when there is nothing left
    // to forfeit.
    if (gameManager->isMatchOver()) return GoHome(true);
    if (OpponentPlayer::isAI) gameManager->EndMatchServerUpdate(MatchEndInfo::ofThisMatch(false, true));
    ForceGoHome();
}

void GameUIController::ForceGoHome() {
    const bool opponentArrived = gameManager->shotController->opponenIsReadToPlay();
    Log::warning(QString("ForceGoHome, opponenIsReadToPlay: %1").arg(opponentArrived));
    // Without an opponent the match counts as unplayed; with one, only an online match raises
    // OnForceGoHome, and other modes go straight on to GoHome.
    if (!opponentArrived)
        gameManager->leaveAnUnplayedMatch();
    else if (BallPoolGameLogic::playMode == PlayMode::OnLine)
        OnForceGoHome.raise();
    GoHome(true);
}

void GameUIController::GoHome(bool isLeave) {
    ToggleLoding(true);
    const bool isTournament = BallPool::GameManager::IsTournament();
    FriendsRoomManager::openTournamentLeaderboard = isTournament;
    gameManager->AdsForGameOver(isLeave, isTournament);
    physicsManager->Disable();
    if (NetworkManager::mainPlayer) NetworkManager::mainPlayer->state = PlayerState::Online;
}

void GameUIController::LoadHomeScene() {
    ToggleLoding(false);
    scenes().load(homeScene);
}

void GameUIController::ShowTournamentWinScreen(bool isWin) {
    tournamentWinScreenIsActive = true;
    TournamentWinScreen& screen = widgets->tournamentWinScreen;
    const bool isMessageShown = gameManager->IsGameInfoVisible();
    if (isMessageShown) Log::info("The tournament result waits for the message on the table");
    // The widgets live as long as this controller, so the reference to screen holds through the
    // wait of 0.3 or 3.5 seconds.
    start(Delay(isMessageShown ? buttonsDelayAfterMessage : buttonsDelay, bind([&screen] { screen.buttons.show(); })));
    screen.playerName.setText(Player::PlayerData().playerName);
    screen.playerImage.setTexture(Player::PlayerData().playerTexture);
    // The first sprite is for a win, the second for a loss.
    screen.gameCompleteImage.setTexture(screen.gameCompleteSprites[isWin ? 0 : 1]);
    screen.winnerGlow.setVisible(isWin);
    ui::navigate("ShowTournamentWinningScreen");
}

Routine GameUIController::Delay(float time, Callback<> onCompletion) {
    co_await seconds(time);
    onCompletion();
}

void GameUIController::ShareScreen() { start(TakeSSAndShare()); }

Routine GameUIController::TakeSSAndShare() {
    // Waits until the frame is drawn, so that the picture shows all of it.
    co_await endOfFrame();
    const auto path = platform::saveScreenshot(Constants::KORVI_SCREENSHOT_FILE_NAME);
    // Sharing is tried only with a saved file. If it fails the player is told the path, and if it
    // works no message appears.
    if (!path || !platform::shareFile(*path))
        gameManager->ShowGameErrorInfo(path ? "Screenshot saved to " + *path : "The screenshot could not be saved",
                                       noticeSeconds);
}

} // namespace korvi
