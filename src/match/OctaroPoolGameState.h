#pragma once

namespace korvi {

struct GameState {
    bool gameIsComplete = false;
    bool needToChangeTurn = false;
};

/// What the eight-ball rules know of the running match. All but the first two fields describe the current shot.
struct OctaroPoolGameState : GameState {
    /// The break has not been judged yet.
    bool tableIsOpened = true;
    bool playersHasBallType = false;
    /// Counted during the break only.
    int ballsHitBoardCount = 0;
    bool cueBallHasHitRightBall = false;
    bool cueBallHasHitSomeBall = false;
    bool hasRightBallInPocket = false;
    /// The player to move may place the cue ball.
    bool cueBallInHand = true;
    bool cueBallInPocket = false;
    bool ballInPocket = false;
};

} // namespace korvi
