/*
 * Looks for shots that reach the target by way of one cushion. The target is mirrored in the
 * cushion, which turns the bounce into a straight line, and the spot where that line crosses gives
 * the bank point. Sphere casts as wide as the cue ball then test both legs for obstacles. A shot
 * that passes is weighed against the shared best line, which carries over from one cushion to the
 * next.
 */
#include "match/BallAICalculator.h"
#include "physics/BallListener.h"
#include "physics/Geometry.h"

namespace korvi::BallAICalculator {
namespace {

constexpr float reach = 5; // world units: more than the table's diagonal
/// The cushion must face the way it was looked for, which a pocket's jaw does not.
constexpr float leastFacing = 0.9f;

/// Where the line to the target's mirror image crosses the cushion.
std::optional<Vec3> bankPoint(Vec3 direction, float radius, Vec3 from, Vec3 target, LayerMask boardLayer) {
    const auto cushion = physics().sphereCast(from, radius, direction, reach, boardLayer);
    if (!cushion) return std::nullopt;
    const float toCushion = glm::distance(cushion->point + cushion->normal * radius, from) - radius;
    // The mirror image lies as far behind the cushion as the target lies before it. With the
    // cushion 2 away and the target 1 ahead, the image is 3 away, so the line has covered 2/3 of
    // its sideways way at the cushion.
    const float toImage = 2 * toCushion - glm::dot(target - from, direction);
    const Vec3 sideways = Geometry::getPerpendicularToVector(direction, target - from);
    const Vec3 point = from + direction * toCushion + sideways * (toCushion / toImage);
    // A zero toImage makes the division give no finite point, and the bank is dropped.
    return isFinite(point) ? std::optional(point) : std::nullopt;
}

} // namespace

bool CheckBoardl(Vec3 direction, float cueBallRadius, Vec3 cueBallPosition, Vec3 targetPoint,
                 const BallListener& targetBall, Line& best, LayerMask ballsLayer, LayerMask boardLayer) {
    const auto bank = bankPoint(direction, cueBallRadius, cueBallPosition, targetPoint, boardLayer);
    if (!bank) return false;

    // Casting against balls and cushions together makes a ball in the way the first hit, which
    // rejects the shot below.
    const auto first = physics().sphereCast(cueBallPosition, cueBallRadius, normalized(*bank - cueBallPosition), reach,
                                            ballsLayer | boardLayer);
    const bool meetsCushion = first && (boardLayer >> first->object->layer & 1) != 0;
    if (!meetsCushion || glm::dot(first->normal, -direction) <= leastFacing) return false;

    const Vec3 rebound = normalized(targetPoint - *bank);
    const auto second = physics().sphereCast(*bank, cueBallRadius, rebound, reach, ballsLayer);
    if (!second || second->object->get<BallListener>() != &targetBall) return false;

    // 1 is a full hit on the target ball, and smaller values are thinner cuts.
    const float cosine = glm::dot(rebound, normalized(targetBall.body->position() - targetPoint));
    const float path = glm::distance(cueBallPosition, *bank) + glm::distance(*bank, targetPoint);
    if (!best.isBeatenBy(cosine, path)) return false;
    best = {*bank, cosine, path};
    return true;
}

bool CheckBoardls(float cueBallRadius, Vec3 cueBallPosition, Vec3 targetPoint, const BallListener& targetBall,
                  Line& best, LayerMask ballsLayer, LayerMask boardLayer) {
    bool found = false;
    // The operator |= does not short-circuit, so a later cushion can still improve on an earlier
    // find.
    for (const Vec3& direction : {Axis::right, -Axis::right, Axis::forward, -Axis::forward})
        found |= CheckBoardl(direction, cueBallRadius, cueBallPosition, targetPoint, targetBall, best, ballsLayer,
                             boardLayer);
    return found;
}

} // namespace korvi::BallAICalculator
