/*
 * Applies the opponent's clock, aim, cue ball placement and shot to the local table of an online
 * match. `isMoment` decides whether a message fits the state of play, and the receivers then check
 * for the table and for usable values. `StartSimulate` sets `copyingShot_`, which shuts out aiming
 * and lets ball states in until the physics manager reports the end of the shot. Meanwhile
 * `WaitAndStopMoveFromNetwork` holds back later messages, so that they meet the table as the
 * finished shot left it.
 */
#include "hub/OctaroPoolNetworkMessenger.h"

#include "hub/DataManager.h"
#include "match/BallPoolGameLogic.h"
#include "match/BallPoolGameManager.h"
#include "match/BallPoolPlayer.h"
#include "match/GameManager.h"
#include "physics/Ball.h"
#include "physics/PhysicsManager.h"
#include "physics/ShotClock.h"
#include "physics/ShotController.h"
#include "physics/TableLayout.h"
#include "physics/Turn.h"
#include "platform/RoomClient.h"

namespace korvi {
namespace {

constexpr float fullTurn = 360;   // degrees
constexpr double copyLeadIn = 10; // seconds; well over the wait and the stroke that come before a copy
/// Seconds; the dropped ball leaves the opponent's device right behind the clock that ran out, on an ordered link.
constexpr double lastWordSeconds = 1;

// The box is centred on `centre` and its edges count as inside: with a size of 2 along an axis, a
// position may be up to 1 away from the centre. A coordinate that is not a number fails the
// comparison and is refused.
bool isOnTable(Vec3 position) {
    const auto& [centre, size] = TableLayout::inPlay;
    return glm::all(glm::lessThanEqual(glm::abs(position - centre), size / 2.0f));
}

// Each angle may reach a full turn either way. Tip offset and pull-back are judged as one
// distance: an offset of (0.3, 0) with a pull-back of 0.4 counts as 0.5.
bool isCuePose(float yaw, float pitch, Vec2 tipOffset, float pullBackZ) {
    return std::max(std::abs(yaw), std::abs(pitch)) <= fullTurn &&
           glm::length(Vec3(tipOffset, pullBackZ)) <= TableLayout::halfLength;
}

} // namespace

// Null outside online mode, and the receivers reach the table through this method, so a late
// message cannot touch a computer or hot-seat match.
Handle<BallPool::GameManager> OctaroPoolNetworkMessenger::gameManager() {
    return BallPoolGameLogic::isOnLine() ? BallPool::GameManager::Instance() : nullptr;
}

Handle<ShotController> OctaroPoolNetworkMessenger::shotController() {
    const auto table = gameManager();
    return table ? table->shotController : nullptr;
}

// Becomes null as soon as a shot is announced, which stops aim, placement and clock messages from
// disturbing the copy.
Handle<ShotController> OctaroPoolNetworkMessenger::opponentsCue() {
    return BallPoolGameLogic::controlFromNetwork() && !copyingShot_ ? shotController() : nullptr;
}

// Ask once for each message, whatever its moment, because every call uses up the last-word
// allowance. A second call for the same put-down would find it gone.
bool OctaroPoolNetworkMessenger::isMoment(MessageMoment moment) {
    const auto lastWordBy = std::exchange(lastWordBy_, std::nullopt); // only the very next message can be it
    switch (moment) {
    case MessageMoment::any: return true;
    case MessageMoment::aim: return opponentsCue() != nullptr;
    case MessageMoment::ballInHand: return opponentsCue() && Turn::hasBallInHand();
    case MessageMoment::putDown: return mayPutDownCueBall(lastWordBy && time().now() <= *lastWordBy);
    case MessageMoment::shot: return copyingShot_ != nullptr;
    case MessageMoment::matchOver: return gameManager() && gameManager()->isMatchOver();
    }
    return false;
}

// A turn that runs out drops a held ball on the opponent's device as the turn passes, so the put-down comes right
// after the clock that passed the turn here, where the next player now has the ball in hand.
bool OctaroPoolNetworkMessenger::mayPutDownCueBall(bool isLastWord) {
    const auto cue = shotController();
    // These conditions bind the last word too: it gets past the question of whose turn it is, but
    // not past a moving shot or a rule that denies ball in hand.
    if (!cue || copyingShot_ || cue->inMove || !Turn::hasBallInHand()) return false;
    return BallPoolGameLogic::controlFromNetwork() || isLastWord;
}

void OctaroPoolNetworkMessenger::OnSendTime(float time01, bool timerSoundCanPlay) {
    const auto cue = opponentsCue();
    if (!cue || !BallPoolGameManager::instance || time01 < 0) return;
    // Read before `SetPlayTime`, which may pass the turn. Afterwards it could no longer be told
    // that the opponent held the ball when its time ran out.
    const bool heldCueBall = cue->canUpdateBallFromNetwork;
    BallPoolGameManager::instance->SetPlayTime(time01);
    // Opens the allowance only if this very clock message took control from the opponent. If that
    // happens at 20.0 seconds, a put-down is accepted up to 21.0, provided it is the next message.
    if (heldCueBall && !BallPoolGameLogic::controlFromNetwork()) lastWordBy_ = time().now() + lastWordSeconds;
    // Once the turn has passed, the tick sound is left alone.
    if (timerSoundCanPlay || !BallPoolPlayer::otherPlayer()->myTurn) return;
    Log::info("Timer Controller: <color=red>Timer tick sound stopped from RPC call</color>");
    gameManager()->UpdateTickTimerSound(false);
}

void OctaroPoolNetworkMessenger::OnSendCueControl(float yaw, float pitch, Vec2 tipOffset, float pullBackZ,
                                                  float force) {
    if (const auto cue = opponentsCue(); cue && isCuePose(yaw, pitch, tipOffset, pullBackZ))
        cue->CueControlFromNetwork(yaw, pitch, tipOffset, pullBackZ, force);
}

void OctaroPoolNetworkMessenger::OnForceSendCueControl(float yaw, float pitch, Vec2 tipOffset, float pullBackZ,
                                                       float force) {
    if (const auto cue = opponentsCue(); cue && isCuePose(yaw, pitch, tipOffset, pullBackZ))
        cue->ForceCueControlFromNetwork(yaw, pitch, tipOffset, pullBackZ, force);
}

void OctaroPoolNetworkMessenger::OnMoveBall(Vec3 position) {
    if (const auto cue = opponentsCue(); cue && isOnTable(position)) cue->MoveBallFromNetwork(position);
}

void OctaroPoolNetworkMessenger::SelectBallPosition(Vec3 position) {
    if (const auto cue = opponentsCue(); cue && isOnTable(position)) cue->SelectBallPositionFromNetwork(position);
}

// Also in this side's turn, as the last word of the opponent's (see `mayPutDownCueBall`).
void OctaroPoolNetworkMessenger::SetBallPosition(Vec3 position) {
    if (const auto cue = shotController(); cue && isOnTable(position)) cue->SetBallPositionFromNetwork(position);
}

void OctaroPoolNetworkMessenger::StartSimulate(const QString& shotText) {
    const auto cue = opponentsCue();
    // The shot text is tested before any state changes, since `copyingShot_`, once set, is cleared
    // only by the end of a shot.
    if (!cue || gameManager()->isMatchOver() || !DataManager::TryImpulseFromString(shotText)) return;
    copyingShot_ = cue->physicsManager;
    shotEnd_.cancel();
    // Listening starts before the copy does, so an end raised while it is starting is not missed.
    // Cancelling the earlier subscription keeps an older shot from clearing this one.
    shotEnd_ = listen(copyingShot_->OnEndShot, [this] { copyingShot_ = nullptr; });
    copyingShot_->StarShotFromNetwork(shotText);
}

void OctaroPoolNetworkMessenger::EndSimulate(const QString& text) {
    // Does not ask for `copyingShot_`, so the text is passed on even when the copy has already
    // ended here.
    if (const auto cue = shotController()) cue->physicsManager->CheckEndShot(text);
}

void OctaroPoolNetworkMessenger::SetMechanicalStatesFromNetwork(int ballId, const QString& stateText) {
    const auto table = gameManager();
    // `ballId` comes from the other device and is used as an index, so it must lie within the
    // list: with 16 balls, 0 to 15.
    if (!table || !copyingShot_ || ballId < 0 || ballId >= std::ssize(table->balls)) return;
    table->balls[static_cast<std::size_t>(ballId)]->SetMechanicalStatesFromNetwork(stateText);
}

void OctaroPoolNetworkMessenger::WaitAndStopMoveFromNetwork(float time) {
    // A shot cannot last beyond the clock's last step, so a longer time is refused, as is a
    // negative one.
    if (!copyingShot_ || time < 0 || time > ShotClock::timeOf(ShotClock::lastStep)) return;
    copyingShot_->WaitAndStopMoveFromNetwork(time);
    start(holdMessagesUntilJudged());
}

// The copy runs over a second behind. Whatever the shooter did after the shot, even leaving, comes after it here too.
Routine OctaroPoolNetworkMessenger::holdMessagesUntilJudged() {
    // Delivery is held for as long as this object lives, so it resumes however the routine ends.
    const auto hold = platform::roomService().holdDelivery();
    // A copy that never reports its end must not block messages for good. If the last step were at
    // 30 seconds, the hold would end after 40 at the latest; leaving the room ends it sooner.
    const double deadline = time().now() + copyLeadIn + ShotClock::timeOf(ShotClock::lastStep);
    while (copyingShot_ && platform::roomService().inRoom() && time().now() < deadline) co_await nextFrame();
}

void OctaroPoolNetworkMessenger::OnOpponentForceGoHome() {
    Log::warning("OnOpponentForceGoHome");
    // The id handed over is the local player's, not that of the opponent who left.
    if (gameManager() && BallPoolGameManager::instance)
        BallPoolGameManager::instance->OnForceGoHome(BallPoolPlayer::mainPlayer()->playerId);
}

void OctaroPoolNetworkMessenger::SendOpponentCueURL(const QString& url) {
    // Looks and chat need only the online table, not a particular turn or shot.
    if (const auto cue = shotController()) cue->SetOpponentCueURL(url);
}

void OctaroPoolNetworkMessenger::SendOpponentTableURLs(const QString& board, const QString& cloth,
                                                       const QString& color) {
    if (const auto cue = shotController()) cue->SetOpponentTableURLs(board, cloth, color);
}

void OctaroPoolNetworkMessenger::SendMessageToOpponent(int index, bool isText) {
    if (const auto table = gameManager()) table->ShowMessage(index, isText);
}

} // namespace korvi
