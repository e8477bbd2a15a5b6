/*
 * Judges eight-ball shots from the events it is fed, using one state shared by the whole program.
 * `RessetState` clears the shot's part of it, the contact and pocket handlers record what happens,
 * and `OnEndShot` turns the record into a message, a turn change, ball in hand or a winner. The
 * helpers find the shooter through `myTurn`, so the judging has to be done before the turn passes.
 */
#include "match/OctaroPoolGameLogic.h"

#include "match/BallPoolGameManager.h"
#include "match/OctaroPoolPlayer.h"
#include "match/RuleMessages.h"
#include "physics/Ball.h"

namespace korvi {
namespace {

/// A break that pockets nothing is a foul with fewer cushion contacts than this.
constexpr int cushionsOfAFairBreak = 4;

OctaroPoolGameState state;

OctaroPoolPlayer& localPlayer() { return *OctaroPoolPlayer::mainPlayer(); }
OctaroPoolPlayer& shooter() { return localPlayer().myTurn ? localPlayer() : *OctaroPoolPlayer::otherPlayer(); }
OctaroPoolPlayer& waitingPlayer() { return localPlayer().myTurn ? *OctaroPoolPlayer::otherPlayer() : localPlayer(); }

Handle<Ball> findBall(const std::vector<Handle<Ball>>& balls, int id) {
    const auto found = std::ranges::find_if(balls, [id](const Handle<Ball>& ball) { return ball->id == id; });
    return found == balls.end() ? nullptr : *found;
}

void giveBallInHand() { state.needToChangeTurn = state.cueBallInHand = true; }

// If ball 11 drops, the shooter gets stripes and the waiting player solids; if ball 3 drops, the
// reverse. The black assigns no group, as its pocketing is settled by `judgeBlack`.
void assignGroups(int pocketedBallId) {
    state.playersHasBallType = true;
    if (OctaroPoolGameLogic::isBlackBall(pocketedBallId)) return;
    state.hasRightBallInPocket = true;
    shooter().setIsStripes(OctaroPoolGameLogic::isStripesBall(pocketedBallId));
    waitingPlayer().setIsSolids(shooter().isStripes);
    if (const auto core = BallPoolGameManager::instance) core->SetBallType(RuleMessages::group(localPlayer()));
}

// Each of these three gives its message.

QString judgeBreak() {
    QString nothingToSay = " "; // not empty, which keeps the foul messages away from the break
    // A good break keeps the turn. Otherwise it passes: with 4 cushion contacts nothing more
    // happens here, with 3 the opponent also gets ball in hand.
    if (state.cueBallHasHitRightBall && state.hasRightBallInPocket) return nothingToSay;
    state.needToChangeTurn = true;
    if (state.ballsHitBoardCount >= cushionsOfAFairBreak) return nothingToSay;
    giveBallInHand();
    return RuleMessages::weakBreak(shooter());
}

QString judgeBlack() {
    // `isBlack` must come from an earlier shot, since `OnEndShot` promotes players only after this
    // judgement. Dropping the last group ball and the black in one shot therefore loses, as does
    // dropping the cue ball with the black.
    const bool shooterWins = shooter().isBlack && !shooter().isCueBall;
    BallPoolPlayer::SetWinner((shooterWins ? shooter() : waitingPlayer()).playerId);
    state.needToChangeTurn = false;
    return shooterWins ? QString() : RuleMessages::blackPocketedTooSoon(shooter());
}

QString judgeFouls() {
    // Also true when the cue ball touched nothing. This foul comes first, so a ball pocketed after
    // a wrong contact does not save the turn.
    if (!state.cueBallHasHitRightBall) {
        giveBallInHand();
        return RuleMessages::wrongBallHit(shooter());
    }
    if (state.hasRightBallInPocket) return {};
    state.needToChangeTurn = true;
    return state.ballInPocket ? RuleMessages::wrongBallPocketed(shooter()) : QString();
}

} // namespace

Handle<Ball> OctaroPoolGameLogic::GetBlackBall(const std::vector<Handle<Ball>>& balls) {
    return findBall(balls, blackBallId);
}

Handle<Ball> OctaroPoolGameLogic::GetCueBall(const std::vector<Handle<Ball>>& balls) {
    return findBall(balls, cueBallId);
}

bool OctaroPoolGameLogic::ballInPocket(const Ball& ball) { return ball.inPocket(); }

OctaroPoolGameState& OctaroPoolGameLogic::gameState() { return state; }

void OctaroPoolGameLogic::RessetState() {
    // The defaults describe a new match, with the break ahead and ball in hand. What has been
    // settled about the break and the groups must be carried over, or each shot would count as a
    // break.
    const OctaroPoolGameState before = std::exchange(state, {});
    state.tableIsOpened = before.tableIsOpened;
    state.playersHasBallType = before.playersHasBallType;
    state.cueBallInHand = false;
    shooter().isCueBall = waitingPlayer().isCueBall = false;
}

void OctaroPoolGameLogic::OnBallHitBoard(int) {
    if (state.tableIsOpened) ++state.ballsHitBoardCount;
}

void OctaroPoolGameLogic::OnCueBallHitBall(int, int ballId) {
    // The first contact alone decides whether the right ball was hit; later ones are ignored.
    if (std::exchange(state.cueBallHasHitSomeBall, true)) return;
    Log::info(shooter().name + " first hit ball " + QString::number(ballId));
    const bool anyGroupWillDo = state.tableIsOpened || !state.playersHasBallType;
    // Before the groups are assigned either group is a right first hit, but the black is not, even
    // on the break.
    state.cueBallHasHitRightBall = isBlackBall(ballId)
                                       ? shooter().isBlack
                                       : anyGroupWillDo || OctaroPoolPlayer::PlayerHasSomeBallType(shooter(), ballId);
}

void OctaroPoolGameLogic::OnBallInPocket(int ballId, bool& cueBallInPocket) {
    state.ballInPocket = true;
    cueBallInPocket = isCueBall(ballId);
    if (cueBallInPocket) {
        shooter().isCueBall = state.cueBallInPocket = true;
        giveBallInHand();
    } else if (state.tableIsOpened) {
        // Balls dropped on the break earn another turn but assign no groups. The `|=` keeps an
        // earlier success: for a player on solids, ball 3 followed by ball 12 still counts as
        // right.
        state.hasRightBallInPocket |= !isBlackBall(ballId);
    } else if (!state.playersHasBallType) {
        assignGroups(ballId);
    } else {
        state.hasRightBallInPocket |= OctaroPoolPlayer::PlayerHasSomeBallType(shooter(), ballId);
    }
}

void OctaroPoolGameLogic::OnEndShot(bool blackBallInPocket, bool& gameIsEnd) {
    const auto core = BallPoolGameManager::instance;
    gameIsEnd = core && blackBallInPocket;
    if (!core) return;

    // The exchange closes the break, so `judgeBreak` runs once a match. It may ask for a turn
    // change, which `judgeBlack` withdraws if the match is over.
    QString message = std::exchange(state.tableIsOpened, false) ? judgeBreak() : QString();
    if (gameIsEnd) return core->SetGameInfo(judgeBlack(), true);

    for (OctaroPoolPlayer* player : {&shooter(), &waitingPlayer()}) player->isBlack |= player->checkIsBlackInEnd;
    // Called even when its message will not be shown, because it also sets the turn and
    // ball-in-hand flags. A pocketed cue ball has the first claim on the message, then the break,
    // then this foul.
    const QString foul = judgeFouls();
    if (state.cueBallInPocket)
        message = RuleMessages::cueBallPocketed(shooter());
    else if (message.isEmpty())
        message = foul;
    core->SetGameInfo(message, false);
    state.ballInPocket = false;
}

void OctaroPoolGameLogic::OnEndTime() {
    Log::info("OnEndPlayTime");
    state.cueBallInHand = true;
    if (const auto core = BallPoolGameManager::instance) core->SetGameInfo(RuleMessages::outOfTime(shooter()), false);
}

// The state is static and outlives this object, so the next match would otherwise inherit the
// groups and the finished break.
void OctaroPoolGameLogic::Deactivate() {
    BallPoolGameLogic::Deactivate();
    state = {};
}

} // namespace korvi
