#pragma once

#include "engine/scene/Physics.h"
#include "match/BestTargetBallInfo.h"

#include <vector>

namespace korvi {

class BallListener;
class PocketListener;
class Transform;

/// True for a ball id that may not be aimed at.
template <class Id>
using FindBestTargetBallException = std::function<bool(Id)>;

} // namespace korvi

/// Chooses the computer's shot by geometry alone.
namespace korvi::BallAICalculator {

/// The best shot so far, which a new one has to beat.
struct Line {
    Vec3 aimpoint{0};
    float hitAngleCosine = 0;
    float targetBallToTargetDistance = 100000;

    /// By a straighter hit, or by a fair one over a shorter way.
    bool isBeatenBy(float cosine, float distance) const;
};

/// Always gives a shot; one without a target ball is a shot in the dark. `changePosition` is the box in which the
/// cue ball may be placed, or null when it has to stay. `impulse` is passed through.
BestTargetBallInfo FindBestTargetBall(const Ball& cueBall, const std::vector<Handle<PocketListener>>& targets,
                                      const std::vector<Handle<Ball>>& balls, float impulse,
                                      const FindBestTargetBallException<int>& FindException,
                                      const Transform* changePosition, LayerMask ballsLayer, LayerMask boardLayer);

/// The break: a full hit on the head ball, the one nearest the rack's apex, with a small random error of aim.
BestTargetBallInfo BreakShot(const Ball& cueBall, const std::vector<Handle<Ball>>& balls, float impulse);

/// Tries to reach `targetPoint`, beside `targetBall`, off the cushion that lies in that direction. True when that
/// beats `best`, which it then replaces.
bool CheckBoardl(Vec3 direction, float cueBallRadius, Vec3 cueBallPosition, Vec3 targetPoint,
                 const BallListener& targetBall, Line& best, LayerMask ballsLayer, LayerMask boardLayer);
/// The same for all four cushions.
bool CheckBoardls(float cueBallRadius, Vec3 cueBallPosition, Vec3 targetPoint, const BallListener& targetBall,
                  Line& best, LayerMask ballsLayer, LayerMask boardLayer);

} // namespace korvi::BallAICalculator
