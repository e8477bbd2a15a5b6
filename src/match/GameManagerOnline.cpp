/*
 * Sends this side's part of an online match: cue, clock, shots, chat and departure. Once
 * connected, it announces itself and starts two routines, one that repeats the clock and cue while
 * this side aims, and one that watches for a silent opponent. Shots and cue ball placements go out
 * at once, from their events.
 */
#include "backend/Constants.h"
#include "engine/ui/Navigator.h"
#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "match/BallPoolPlayer.h"
#include "match/BallsUIManager.h"
#include "match/GameManager.h"
#include "match/OctaroPoolGameManager.h"
#include "match/PlayerUI.h"
#include "physics/Ball.h"
#include "physics/PhysicsManager.h"
#include "physics/ShotController.h"
#include "platform/RoomClient.h"

// What this device tells the opponent's.
namespace korvi::BallPool {
namespace {

constexpr double synchronisationSeconds = 0.3;

template <class... Args>
void send(const QString& message, const Args&... args) {
    NetworkManager::network().SendRemoteMessage(message, {args...});
}

} // namespace

bool GameManager::isPlayerConnectedToTheRoom() { return platform::roomService().inRoom(); }

void GameManager::connectOpponent() {
    listen(shotController->OnSelectBall, [this] {
        if (BallPoolGameLogic::controlInNetwork()) sendCueBall("SelectBallPosition");
    });
    listen(shotController->OnUnselectBall, [this] { sendCueBall("SetBallPosition"); });
    // OnMadeTurn is called for every shot saved, but the impulse is sent only for a shot under
    // this side's control, as a copied one came from the opponent.
    listen(physicsManager->OnSaveEndStartReplay, [](const QString& impulse) {
        NetworkManager::network().OnMadeTurn();
        if (BallPoolGameLogic::controlInNetwork()) send("StartSimulate", impulse);
    });
    // Goes the same way as a later departure, and returns before anything is sent or any routine
    // starts.
    if (!isPlayerConnectedToTheRoom()) return onNetwork(NetworkState::LeftRoom); // it ended as the table loaded

    // Kept from the start because TriggerPlayAgainMenu uses it to choose which device reports the
    // winner.
    isRoomMaster_ = platform::roomService().isMasterClient();
    send("OnOpponenWaitingForYourTurn");
    send("OnOpponenInGameScene");
    start(synchronise());
    start(watchOpponent());
}

Routine GameManager::synchronise() {
    const auto isAiming = [this] { return BallPoolGameLogic::controlInNetwork() && !shotController->inMove; };
    for (;;) {
        co_await until(isAiming);
        // The turn may pass or the shot may start during this wait, hence the second test of
        // isAiming() below.
        co_await seconds(synchronisationSeconds);
        // A clock that has run out is sent by the time-out alone: a shot may yet start before it.
        if (isAiming() && matchCore_->playTime < 1) sendClockAndCue();
    }
}

void GameManager::sendClock(bool mayTick) { send("OnSendTime", matchCore_->playTime, mayTick); }

void GameManager::sendCueBall(const QString& message) { send(message, shotController->cueBall->position()); }

void GameManager::sendClockAndCue() {
    // The opponent's device may tick only while the clock runs and the game is not complete.
    sendClock(matchCore_->calculateTime && !matchCore_->gameIsComplite);
    ShotController& cue = *shotController;
    // The clock goes out on each pass, but the cue and the ball only after a change, which keeps
    // an idle aim cheap.
    if (cue.cueChanged())
        send("OnSendCueControl", cue.cuePivot->localEulerAngles().y, cue.cueVertical->localEulerAngles().x,
             Vec2(cue.cueDisplacement->localPosition), cue.cueSlider->localPosition.z, cue.force);
    if (cue.ballChanged()) sendCueBall("OnMoveBall");
}

void GameManager::tellOpponentOfLeaving() {
    if (!BallPoolGameLogic::isOnLine()) return;
    send("OnOpponentForceGoHome");
    matchCore_->OnForceGoHome(BallPoolPlayer::otherPlayer()->playerId);
}

void GameManager::ShowMessage(int index, bool isText) { showQuickChat(*otherPlayerUI, index, isText); }

void GameManager::sendQuickChat(int index, bool isText) {
    // The message appears on this side first, and an index refused there is not sent. The HUD
    // returns in either case.
    if (showQuickChat(*mainPlayerUI, index, isText) && BallPoolGameLogic::isOnLine())
        send("SendMessageToOpponent", index, isText);
    ui::navigate("ShowHUD");
}

bool GameManager::showQuickChat(PlayerUI& panel, int index, bool isText) {
    const auto& texts = Constants::CHAT_TEXT_MESSAGES;
    const auto& emoji = ballsUIManager->chatEmojiImages;
    // The limit is that of the table chosen by isText: with 8 texts, 0 to 7 pass while 8 and -1
    // are refused. This also covers indexes that arrive through ShowMessage.
    if (index < 0 || index >= (isText ? std::ssize(texts) : std::ssize(emoji))) return false;
    if (isText)
        panel.ShowMessage(texts[index], {});
    else
        panel.ShowMessage({}, emoji[index]);
    return true;
}

} // namespace korvi::BallPool
