#pragma once

#include "match/BallPoolGameLogic.h"
#include "match/BallPoolPlayer.h"
#include "match/OctaroPoolGameLogic.h"

/// What the cue asks of the match.
namespace korvi::Turn {

inline bool modeIs(PlayMode mode) { return BallPoolGameLogic::playMode == mode; }

inline bool isMainPlayers() { return BallPoolPlayer::mainPlayer() && BallPoolPlayer::mainPlayer()->myTurn; }

/// Somebody at this device is to shoot.
inline bool isLocal() { return isMainPlayers() || modeIs(PlayMode::HotSeat); }

inline bool hasBallInHand() { return OctaroPoolGameLogic::gameState().cueBallInHand; }

inline bool isBreak() { return OctaroPoolGameLogic::gameState().tableIsOpened; }

} // namespace korvi::Turn
