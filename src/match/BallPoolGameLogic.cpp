/*
 * Derives who drives the table from the play mode and the local player's turn, which is read only
 * in an online match.
 */
#include "match/BallPoolGameLogic.h"

#include "match/BallPoolPlayer.h"

namespace korvi {

bool BallPoolGameLogic::isOnLine() { return instance && playMode == PlayMode::OnLine; }

bool BallPoolGameLogic::controlInNetwork() { return isOnLine() && BallPoolPlayer::mainPlayer()->myTurn; }

bool BallPoolGameLogic::controlFromNetwork() { return isOnLine() && !BallPoolPlayer::mainPlayer()->myTurn; }

} // namespace korvi
