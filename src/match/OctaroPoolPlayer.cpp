/*
 * Narrows each player's list of balls to their own group and, once that is empty, to the black.
 * The flag raised at that moment is what the rules later turn into the right to win.
 */
#include "match/OctaroPoolPlayer.h"

#include "match/OctaroPoolGameLogic.h"
#include "physics/Ball.h"

namespace korvi {

// Null when there is no such player or it is not an eight-ball seat.
OctaroPoolPlayer* OctaroPoolPlayer::mainPlayer() {
    return dynamic_cast<OctaroPoolPlayer*>(BallPoolPlayer::mainPlayer());
}

OctaroPoolPlayer* OctaroPoolPlayer::otherPlayer() {
    return dynamic_cast<OctaroPoolPlayer*>(BallPoolPlayer::otherPlayer());
}

bool OctaroPoolPlayer::PlayerHasSomeBallType(const OctaroPoolPlayer& player, int ballId) {
    return (player.isSolids && OctaroPoolGameLogic::isSolidsBall(ballId)) ||
           (player.isStripes && OctaroPoolGameLogic::isStripesBall(ballId));
}

void OctaroPoolPlayer::OnDeactivate() { checkIsBlackInEnd = isBlack = isCueBall = isStripes = isSolids = false; }

void OctaroPoolPlayer::SetActiveBalls(const std::vector<Handle<Ball>>& tableBalls) {
    if (tableBalls.empty()) return;
    BallPoolPlayer::SetActiveBalls(tableBalls);
    std::vector<Handle<Ball>>& active = balls.value(); // NOLINT(bugprone-unchecked-optional-access): just set
    std::erase_if(active, [this](const Handle<Ball>& ball) { return !PlayerHasSomeBallType(*this, ball->id); });
    // Before the groups are assigned an empty list is normal and says nothing about the black.
    if (!active.empty() || !OctaroPoolGameLogic::gameState().playersHasBallType) return;

    // A black that fell together with the last group ball raises no flag, so that shot earns no
    // right to it.
    if (const Handle<Ball> black = OctaroPoolGameLogic::GetBlackBall(tableBalls); black && !black->inPocket()) {
        checkIsBlackInEnd = true;
        active.push_back(black);
    }
}

} // namespace korvi
