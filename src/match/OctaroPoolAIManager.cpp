/*
 * Answers true for a ball that the player on turn should not aim at, going by the groups and the
 * black.
 */
#include "match/OctaroPoolAIManager.h"

#include "match/OctaroPoolGameLogic.h"
#include "match/OctaroPoolPlayer.h"

namespace korvi {

bool OctaroPoolAIManager::FindException(int ballId) const {
    using Rules = OctaroPoolGameLogic;
    if (Rules::isCueBall(ballId)) return true;
    if (!Rules::gameState().playersHasBallType) return Rules::isBlackBall(ballId);

    // A null player is one that is not an eight-ball seat. With nobody on turn, no further ball is
    // ruled out.
    for (const OctaroPoolPlayer* player : {OctaroPoolPlayer::mainPlayer(), OctaroPoolPlayer::otherPlayer()}) {
        if (!player || !player->myTurn) continue;
        return player->isBlack ? !Rules::isBlackBall(ballId)
                               : !OctaroPoolPlayer::PlayerHasSomeBallType(*player, ballId);
    }
    return false;
}

} // namespace korvi
