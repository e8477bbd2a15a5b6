#pragma once

#include "engine/scene/Component.h"
#include "match/BestTargetBallInfo.h"

namespace korvi {

class PocketListener;
class ShotController;
namespace BallPool {
class GameManager;
}

template <class Manager>
using CalculateAIHandler = Event<Manager&>;

/// The computer player: searches a shot for whoever has the turn, which the shot controller then plays out.
class BallPoolAIManager : public Component {
public:
    CalculateAIHandler<BallPoolAIManager> OnStartCalculateAI;
    CalculateAIHandler<BallPoolAIManager> OnEndCalculateAI;

    Handle<ShotController> shotController;
    Handle<BallPool::GameManager> gameManager;
    /// The parent of the pocket triggers.
    Handle<GameObject> pockets;
    float cueBallPositionLerpTimeToMoveAcrossBoard = 0; // seconds
    float cueRotationLerpTimeForFullRotation = 0;

    BestTargetBallInfo info;
    /// The last search found no legal target.
    bool haveExaption = false;
    bool calculateAI = false;
    bool cancelCalculateAI = false;

    float CueBallPositionLerpTime() const { return cueBallPositionLerpTimeToMoveAcrossBoard; }
    float CueRotationLerpTime() const { return cueRotationLerpTimeForFullRotation; }

    /// Ignored while a search runs or balls move.
    void CalculateAI();
    void CancelCalculateAI();
    /// True when the player at the table may not aim at that ball.
    virtual bool FindException(int ballId) const = 0;

private:
    void onCreate() override;
    BestTargetBallInfo search();

    std::vector<Handle<PocketListener>> targets;
};

} // namespace korvi
