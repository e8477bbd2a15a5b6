/*
 * Runs an eight-ball match by passing physics contacts to the rules and acting on their verdict.
 * `OnStartShot` clears the shot's record, contacts made in motion fill it, and `OnEndShot` has it
 * judged, then opens the closing menu or keeps or passes the turn. Pocketed object balls raise
 * `onBallHitPocket`, which makes the next update, or the end of the shot, rebuild both players'
 * ball lists. Once the menu is active, turn changes are ignored.
 */
#include "match/OctaroPoolGameManager.h"

#include "hub/NetworkManager.h"
#include "match/BallPoolPlayer.h"
#include "match/PlayAgainMenu.h"
#include "physics/Ball.h"
#include "physics/BallListener.h"
#include "physics/PhysicsManager.h"
#include "physics/ShotController.h"

namespace korvi {
namespace {

std::array<BallPoolPlayer*, 2> bothPlayers() { return {BallPoolPlayer::mainPlayer(), BallPoolPlayer::otherPlayer()}; }

} // namespace

void OctaroPoolGameManager::Start() {
    playAgainMenuIsActive = false;
    shotController = scenes().find<ShotController>();
    listen(physicsManager->OnBallHitBall, &OctaroPoolGameManager::PhysicsManager_OnBallHitBall);
    listen(physicsManager->OnBallHitBoard, &OctaroPoolGameManager::PhysicsManager_OnBallHitBoard);
    listen(physicsManager->OnBallHitPocket,
           [this](BallListener& ball, PocketListener&, bool inMove) { PhysicsManager_OnBallHitPocket(ball, inMove); });
    // Subscribed before `SetTurn`, so that a change raised by the first turn is heard.
    listen(BallPoolPlayer::OnTurnChanged, &OctaroPoolGameManager::Player_OnTurnChanged);

    // Online the turn already set is kept, as both devices must agree on who starts; otherwise it
    // is drawn at random.
    BallPoolPlayer::SetTurn(BallPoolGameLogic::isOnLine() ? BallPoolPlayer::turnId : rng().range(0, 2));
    CallOnSetPrize(BallPoolPlayer::prize());
    UpdateActiveBalls();
    for (BallPoolPlayer* player : bothPlayers()) CallOnSetPlayer(*player);
    for (BallPoolPlayer* player : bothPlayers()) CallOnSetAvatar(*player);
}

void OctaroPoolGameManager::Update(float deltaTime) {
    // Several balls dropped since the last update cost a single rebuild.
    if (onBallHitPocket) UpdateActiveBalls();
    CallOnUpdateTime(deltaTime);
}

void OctaroPoolGameManager::UpdateActiveBalls() {
    onBallHitPocket = false;
    // Two passes, so that both lists are current before anyone is told of either.
    for (BallPoolPlayer* player : bothPlayers()) player->SetActiveBalls(balls);
    for (BallPoolPlayer* player : bothPlayers()) CallOnSetActiveBallsIds(*player);
}

void OctaroPoolGameManager::Player_OnTurnChanged() {
    if (playAgainMenuIsActive) return;
    // Two players on one device share the controls, so these stay enabled whoever is on turn.
    CallOnEnableControl(BallPoolPlayer::mainPlayer()->myTurn || BallPoolGameLogic::playMode == PlayMode::HotSeat);
    for (BallPoolPlayer* player : bothPlayers()) CallOnSetActivePlayer(*player, player->myTurn);
    askComputerOnItsTurn();
}

void OctaroPoolGameManager::askComputerOnItsTurn() {
    if (BallPoolGameLogic::playMode == PlayMode::PlayerAI && BallPoolPlayer::otherPlayer()->myTurn) CallOnCalculateAI();
}

void OctaroPoolGameManager::OnStartShot(const QString& data) {
    BallPoolGameManager::OnStartShot(data);
    // Until this point the last verdict, such as ball in hand, stays readable between shots.
    gameLogic->RessetState();
}

void OctaroPoolGameManager::PhysicsManager_OnBallHitBall(BallListener& ball, BallListener& hitBall, bool inMove) {
    if (!inMove) return;
    if (OctaroPoolGameLogic::isCueBall(ball.id)) followAimLine(hitBall);
    // Indexing by id relies on `balls` being in id order, as the sorting manager leaves it.
    balls[ball.id]->OnState(BallState::HitBall);
    if (!OctaroPoolGameLogic::isCueBall(ball.id)) return;
    Log::info("<color=yellow>Cue ball hit ball id: </color>" + QString::number(hitBall.id));
    gameLogic->OnCueBallHitBall(ball.id, hitBall.id);
}

/// On the cue ball's first contact with a ball: if that is the aimed-at ball, as the aim line showed, it leaves along
/// the line that the player was shown. A cue ball that jumps the ball or misses it leaves the ball to the physics.
void OctaroPoolGameManager::followAimLine(BallListener& hitBall) {
    // The exchange drops the target at the first contact, whichever ball it is, so a later hit on
    // the aimed-at ball is not redirected.
    if (std::exchange(shotController->tragetBallListener, nullptr).get() != &hitBall) return;
    if (BallPoolGameLogic::controlFromNetwork()) return; // the received states have the shooter's line in them
    // Changes the direction and keeps the speed, given a direction of length 1: velocity (3, 0, 4)
    // has length 5, and along (0, 0, 1) it becomes (0, 0, 5).
    hitBall.body->setVelocity(glm::length(hitBall.body->velocity()) * shotController->targetBallSavedDirection);
}

void OctaroPoolGameManager::PhysicsManager_OnBallHitBoard(BallListener& ball, bool inMove) {
    if (!inMove) return;
    balls[ball.id]->OnState(BallState::HitBoard);
    gameLogic->OnBallHitBoard(ball.id);
}

void OctaroPoolGameManager::PhysicsManager_OnBallHitPocket(BallListener& ball, bool inMove) {
    if (!inMove) return;
    balls[ball.id]->OnState(BallState::EnterInPocket);
    bool cueBallInPocket = false;
    gameLogic->OnBallInPocket(ball.id, cueBallInPocket);
    // The cue ball belongs to neither player's list, so losing it calls for no rebuild.
    if (!cueBallInPocket) onBallHitPocket = true;
}

// Rebuilding the lists can set `checkIsBlackInEnd`, which the rules then turn into `isBlack`. If
// that came after the judging, a player who had just cleared the group would not yet be on the
// black in the next shot.
void OctaroPoolGameManager::OnEndShot(const QString& data) {
    BallPoolGameManager::OnEndShot(data);
    // A follower may hear of a pocketing and of the stop in one frame; the judgement needs the new lists.
    if (onBallHitPocket) UpdateActiveBalls();

    bool gameIsEnd = false;
    // `balls` must contain ball 8, since the handle is used without a check.
    gameLogic->OnEndShot(OctaroPoolGameLogic::GetBlackBall(balls)->inPocket(), gameIsEnd);
    Log::info(QString("<color=magenta>OnEndShot called; gameIsEnd : </color>%1").arg(gameIsEnd));
    if (gameIsEnd) return OpenPlayAgainMenu();
    if (playAgainMenuIsActive) return;

    CallOnEndShot();
    const OctaroPoolGameState& state = OctaroPoolGameLogic::gameState();
    // The rules name the shooter by `myTurn`, so the turn may pass only after they have judged.
    if (state.needToChangeTurn || state.cueBallInPocket) BallPoolPlayer::ChangeTurn();
    // A computer that pockets a right ball keeps its turn without a call to `ChangeTurn`, so it
    // has to be asked for its next shot here.
    askComputerOnItsTurn();
    Log::info(QString("OctaroPoolGameLogic.gameState.cueBallInHand %1").arg(state.cueBallInHand));
}

void OctaroPoolGameManager::OpenPlayAgainMenu() {
    OctaroPoolGameLogic::gameState().gameIsComplete = true;
    // Set before the completion is announced, so that a turn change raised by a listener no longer
    // enables the controls or asks the computer.
    playAgainMenuIsActive = true;
    CallOnGameComplite();

    const bool isOnLine = BallPoolGameLogic::isOnLine();
    const bool canPay = NetworkManager::mainPlayer->canPlayOnLine();
    Log::info(QString("<color=yellow>BallPoolGameLogic.isOnLine : "
                      "</color>%1<color=yellow>\nNetworkManager.mainPlayer.canPlayOnLine : </color>%2")
                  .arg(isOnLine)
                  .arg(canPay));
    // A rematch takes another stake, so being online is not enough: the player must still be able
    // to pay.
    const bool canRematch = isOnLine && canPay;
    Log::info(canRematch ? "<color=green>Enabled Rematch Button</color>"
                         : "<color=red>Disabled Rematch Button</color>");
    playAgainMenu()->ShowPlayAgainButton(canRematch);
}

// Seats and rule state are held statically, so both have to be cleared here for the next match.
void OctaroPoolGameManager::OnDisable() {
    BallPoolGameManager::OnDisable();
    BallPoolPlayer::Deactivate();
    gameLogic->Deactivate();
}

} // namespace korvi
