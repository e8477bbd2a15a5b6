/*
 * Builds the opening shot without searching for a pocket. It picks the head ball, turns the line
 * to it by a small random angle, and puts the cue tip on the far side of the cue ball from that
 * line.
 */
#include "match/BallAICalculator.h"
#include "physics/Ball.h"
#include "physics/Geometry.h"
#include "physics/TableLayout.h"

namespace korvi::BallAICalculator {
namespace {

/// Degrees either side of the head ball's centre: a player's break is never quite full.
constexpr float widestBreakAim = 1.5f;

} // namespace

BestTargetBallInfo BreakShot(const Ball& cueBall, const std::vector<Handle<Ball>>& balls, float impulse) {
    const Vec3 from = cueBall.position();
    Handle<Ball> head;
    const auto fromApex = [](const Ball& ball) { return glm::distance(ball.position(), TableLayout::rackApex); };
    // The strict comparison keeps the earlier ball when two are equally near.
    for (const Handle<Ball>& ball : balls)
        if (ball.get() != &cueBall && !ball->inPocket() && (!head || fromApex(*ball) < fromApex(*head))) head = ball;

    // With no ball left to hit, the shot goes along the right axis and carries no target.
    const Vec3 toHead = head ? head->position() - from : Axis::right;
    const Vec3 aim = euler({0, rng().range(-widestBreakAim, widestBreakAim), 0}) * toHead;
    const Vec3 shotPoint = from - Geometry::heading(aim) * cueBall.radius;
    return {head, 0, from, shotPoint, from + aim, impulse};
}

} // namespace korvi::BallAICalculator
