/*
 * Chooses the ball, pocket and aim point of a computed shot. `FindBestTargetBall` collects the
 * legal balls and lets one `Search` weigh each of them against each pocket, keeping the best line
 * so far. A pair must beat that line before the balls in its way are checked. If the cue ball's
 * way is blocked, it may be placed elsewhere when that is allowed, or else sent off a cushion.
 * Without any target, the shot goes to a random ghost point or, failing that, to the nearest legal
 * ball.
 */
#include "match/BallAICalculator.h"

#include "physics/Ball.h"
#include "physics/Geometry.h"
#include "physics/PocketListener.h"

namespace korvi::BallAICalculator {
namespace {

using Geometry::heading;

// Cosine between the cue ball's path and the target's path to the pocket: 1 is straight, 0.5 is 60
// degrees. Above this, a shorter pot may win over a straighter one.
constexpr float fairCosine = 0.5f;
/// A direct shot this thin is worth trading for a bank.
constexpr float poorCosine = 0.1f;
/// What a pot is rated at when a cushion is in its way, as along a rail to a side pocket: still a legal hit, but any
/// real chance beats it.
constexpr float hopelessCosine = 0.01f;
constexpr float cushionClearance = 0.98f; // of a radius, so that a ball may run along the rail it touches

// In cue-ball radii.
constexpr int farthestPlacing = 18;
constexpr int placingStep = 2;
constexpr float placingProbeHeight = 4;
constexpr float placingProbeRadius = 1.5f;
constexpr float mostDraw = 0.5f;
constexpr float wildSideSpin = 3;

/// One ball into one pocket.
struct Pot {
    Ball& ball;
    int pocketId;
    Vec3 toPocket;
    /// Where the cue ball must be when they meet.
    Vec3 ghost;
    float cosine;
    // From the ball to the pocket; the cue ball's own way is not counted.
    float distance;
};

// Carries the best pair from one `consider` call to the next. `position` is part of that state:
// once `placeBehind` has moved it, later pairs are judged from the new spot.
struct Search {
    const Ball& cueBall;
    // Null when the cue ball must stay where it lies.
    const Transform* placingSpace;
    LayerMask ballsLayer, boardLayer;

    const float radius = cueBall.radius;
    Vec3 position = cueBall.position();
    Line best{};
    Handle<Ball> target{};
    int pocketId = 0;
    // Ghost points of the pairs seen before the first target was found; used only if none ever is.
    std::vector<Vec3> fallbackPoints{};

    void consider(Ball& ball, const PocketListener& pocket) {
        const Vec3 toPocket = normalized(pocket.target() - ball.position());
        // One sum of radii behind the ball. With both radii 1, the ball at x = 10 and the pocket
        // toward +x, the ghost is at x = 8.
        const Vec3 ghost = ball.position() - toPocket * (radius + ball.radius);
        float cosine = glm::dot(heading(ghost - position), toPocket);
        // At 90 degrees or more the cue ball cannot drive the ball toward the pocket.
        if (cosine <= 0) return;
        if (!target) fallbackPoints.push_back(ghost);

        const float distance = glm::distance(pocket.target(), ball.position());
        if (physics().sphereCast(ball.position(), ball.radius * cushionClearance, toPocket, distance, boardLayer))
            cosine = std::min(cosine, hopelessCosine);
        const Pot pot{ball, pocket.id, toPocket, ghost, cosine, distance};
        // Comes after the cushion check, which can lower the cosine being compared.
        if (!best.isBeatenBy(cosine, pot.distance)) return;
        // A ball between the target and the pocket rules the pair out, since neither placing nor
        // banking the cue ball would clear that path.
        if (physics().sphereCast(ball.position(), ball.radius, toPocket, pot.distance, ballsLayer)) return;

        // A free direct way is taken first. Otherwise the cue ball is moved if it may be, and a
        // bank is tried only while there is no target or the best cosine is below 0.1.
        if (isFree(ball, position, radius, heading(ghost - position), glm::distance(position, ghost)))
            take(pot, ghost, pot.distance);
        else if (placingSpace)
            placeBehind(pot);
        else if (!target || best.hitAngleCosine < poorCosine)
            bank(pot);
    }

    /// No ball but that one is in the way.
    bool isFree(Ball& ignored, Vec3 origin, float castRadius, Vec3 direction, float distance) const {
        // The ghost position touches this ball, so it is hidden from the cast. It must be shown
        // again, or later casts would miss it.
        ignored.setIsCast(false);
        const bool blocked = physics().sphereCast(origin, castRadius, direction, distance, ballsLayer).has_value();
        ignored.setIsCast(true);
        return !blocked;
    }

    void placeBehind(const Pot& pot) {
        // Tries 18, 16 and so on down to 2 radii behind the ghost, all on the pocket line, so that
        // the shot from there is straight.
        for (int radii = farthestPlacing; radii > 0; radii -= placingStep) {
            const float distance = static_cast<float>(radii) * radius;
            const Vec3 spot = pot.ghost - pot.toPocket * distance;
            // The last test drops a probe from this height, half a radius wider than the cue ball,
            // to make sure that no other ball occupies the spot.
            const float height = placingProbeHeight * radius;
            if (Geometry::SphereInCube(spot, radius, *placingSpace) &&
                isFree(pot.ball, spot, radius, pot.toPocket, distance) &&
                isFree(pot.ball, spot + Axis::up * height, placingProbeRadius * radius, -Axis::up, height)) {
                position = spot;
                return take(pot, pot.ghost, best.targetBallToTargetDistance);
            }
        }
    }

    void bank(const Pot& pot) {
        // The aim point taken is the one in `best` after `CheckBoardls` has succeeded, not the
        // ghost.
        if (CheckBoardls(radius, position, pot.ghost, *pot.ball.listener, best, ballsLayer, boardLayer))
            take(pot, best.aimpoint, pot.distance);
    }

    void take(const Pot& pot, Vec3 aimpoint, float distance) {
        best = {aimpoint, pot.cosine, distance};
        target = pot.ball;
        pocketId = pot.pocketId;
    }
};

/// Straight at the nearest legal ball; when there is none, toward the foot of the table.
Vec3 lastResort(Vec3 from, const std::vector<Ball*>& legal) {
    const auto distance = [from](const Ball* ball) { return glm::distance(from, ball->position()); };
    return legal.empty() ? from + Axis::right : std::ranges::min(legal, {}, distance)->position();
}

} // namespace

bool Line::isBeatenBy(float cosine, float distance) const {
    // Against a best of 0.9 at distance 2, a pot of 0.6 at distance 1 wins and one of 0.4 loses.
    // Met in the other order, 0.9 beats 0.6, so of two such pots the later one stays.
    return cosine > hitAngleCosine || (cosine > fairCosine && distance < targetBallToTargetDistance);
}

BestTargetBallInfo FindBestTargetBall(const Ball& cueBall, const std::vector<Handle<PocketListener>>& targets,
                                      const std::vector<Handle<Ball>>& balls, float impulse,
                                      const FindBestTargetBallException<int>& FindException,
                                      const Transform* changePosition, LayerMask ballsLayer, LayerMask boardLayer) {
    std::vector<Ball*> legal;
    // Filtering here lets the search and the last resort take every ball in `legal` as playable.
    for (const Handle<Ball>& ball : balls)
        if (ball.get() != &cueBall && !ball->inPocket() && !FindException(ball->id)) legal.push_back(ball.get());

    Search search{cueBall, changePosition, ballsLayer, boardLayer};
    for (const Handle<PocketListener>& pocket : targets)
        for (Ball* ball : legal) search.consider(*ball, *pocket);

    // Placing moves the cue ball across the table only; its height stays its own.
    const Vec3 position{search.position.x, cueBall.position().y, search.position.z};
    Vec3 aimpoint = search.best.aimpoint;
    Vec3 offCentre{0}; // in radii
    if (search.target) {
        // A found shot is struck at the centre or up to half a radius below it.
        offCentre = Axis::up * rng().range(-mostDraw, 0.0f);
    } else if (const auto& points = search.fallbackPoints; !points.empty()) {
        // Plays for a pot whose way was not open, picked at random.
        aimpoint = points[static_cast<std::size_t>(rng().range(0, static_cast<int>(points.size()) - 1))];
        offCentre = cueBall.object().right() * (rng().range(0, 2) == 0 ? wildSideSpin : -wildSideSpin);
    } else {
        aimpoint = lastResort(position, legal);
    }
    // The point on the cue ball's far side from the aim, shifted by `offCentre`. With the ball at
    // the origin, radius 1, aim along +x and 0.5 of draw, it is (-1, -0.5, 0).
    const Vec3 shotPoint = position + (offCentre - heading(aimpoint - position)) * cueBall.radius;
    // Without a target the handle is empty and the pocket id is 0, but the shot and aim points are
    // still filled in.
    return {search.target, search.pocketId, position, shotPoint, aimpoint, impulse};
}

} // namespace korvi::BallAICalculator
