#pragma once

#include "match/BallPoolGameLogic.h"
#include "match/OctaroPoolGameState.h"

#include <QString>

namespace korvi {

class Ball;

/// The eight-ball rules: fed the events of a shot, they judge it and word the message for the local player.
class OctaroPoolGameLogic : public BallPoolGameLogic {
public:
    static constexpr int cueBallId = 0;
    static constexpr int blackBallId = 8;
    static constexpr int lastBallId = 15;

    static constexpr bool isCueBall(int ballId) { return ballId == cueBallId; }
    static constexpr bool isBlackBall(int ballId) { return ballId == blackBallId; }
    static constexpr bool isSolidsBall(int ballId) { return ballId > cueBallId && ballId < blackBallId; }
    static constexpr bool isStripesBall(int ballId) { return ballId > blackBallId && ballId <= lastBallId; }
    static Handle<Ball> GetBlackBall(const std::vector<Handle<Ball>>& balls);
    static Handle<Ball> GetCueBall(const std::vector<Handle<Ball>>& balls);
    static bool ballInPocket(const Ball& ball);

    /// Fresh at the start of every match.
    static OctaroPoolGameState& gameState();

    // One shot, in this order.
    void RessetState();
    void OnBallHitBoard(int ballId);
    void OnCueBallHitBall(int cueBall, int ballId);
    void OnBallInPocket(int ballId, bool& cueBallInPocket);
    void OnEndShot(bool blackBallInPocket, bool& gameIsEnd);

    void OnEndTime() override;
    void Deactivate() override;
};

} // namespace korvi
