// The world alone, on the real table. KORVI_BREAKS sets the number of breaks at each strength.

#include "engine/dynamics/World.h"
#include "physics/TableFixture.h"

#include <bit>
#include <set>

namespace korvi::test {
namespace {

using dynamics::Body;
using dynamics::Obstacle;
using dynamics::Report;
using dynamics::Vector;
using Reports = std::vector<Report>;

constexpr double stepTime = Time::fixedStep;
constexpr double fullStrength = 12;

// Tells the two kinds of partner in a report apart by looking its pointer up among the balls; null
// means that the other party is a ball. The cast is valid only after that lookup has failed.
const Obstacle* obstacleOf(const Report& report, const std::vector<Body*>& bodies) {
    return std::ranges::count(bodies, report.other) > 0 ? nullptr : static_cast<const Obstacle*>(report.other);
}

// Steps the world directly and keeps copies of the racked bodies, so that many shots can run on
// one table, each from the same start.
class TableDynamics : public TableFixture {
protected:
    TableDynamics() {
        for (const Body* body : bodies) racked.push_back(*body);
    }

    // Assigns the saved values into the existing bodies rather than replacing them, so the
    // pointers in the world's list and the reference to the cue ball stay valid.
    void rack() {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            *bodies[i] = racked[i];
            // What the world remembers of a body's touches is not part of the copied value, so it
            // is cleared separately; otherwise contacts of the last shot would reach into the
            // next.
            world.forgetTouches(*bodies[i]);
        }
    }
    void clearRack() {
        // Has to come first: it copies the saved enabled flags back and would undo the loop below.
        rack();
        for (Body* body : bodies) body->enabled = body == &cue;
    }
    // Queues an impulse for the next step. The tip is an offset from the ball's centre in radii,
    // so 0.5 upwards strikes half a radius high and zero gives no spin. The point is taken from
    // the cue ball's present position, so place the ball before calling this.
    void strike(const Vector& velocity, const Vector& tip = Vector(0)) {
        cue.strokes.push_back({velocity * cue.mass, cue.position + tip * cue.radius});
    }
    /// From anywhere behind the line, roughly at the apex, with any ordinary spin.
    void strikeBreak(Random& chance, double speed) {
        rack();
        cue.position.x = chance.range(-1.3f, -0.75f);
        cue.position.z = chance.range(-0.6f, 0.6f);
        const Vector aim = Vector(TableLayout::rackApex) + Vector(0, 0, chance.range(-0.06f, 0.06f));
        // With both offsets at 0.7 the tip is about 0.99 radii from the centre, so the stroke
        // still lands within the ball.
        const Vector tip{0, chance.range(-0.7f, 0.7f), chance.range(-0.7f, 0.7f)};
        strike(glm::normalize(aim - cue.position) * speed, tip);
    }

    // Advances the world once and turns a body that met a trigger kinematic, which is how these
    // tests recognise a pocketed ball.
    Reports step() {
        const Reports reports = world.step(stepTime);
        for (const Report& report : reports)
            if (const Obstacle* obstacle = obstacleOf(report, bodies);
                obstacle && obstacle->kind == Obstacle::Kind::Trigger)
                report.body->kinematic = true;
        return reports;
    }
    /// Gives the seconds that it took.
    double runToRest(const std::function<void(const Reports&)>& check = [](const Reports&) {}) {
        // Steps before it asks about sleep, because a stroke is still only queued and the balls
        // may look at rest. A table that never settles ends the loop after 4000 steps, and a
        // failed expectation ends it early.
        int steps = 0;
        do check(step());
        while (++steps < 4000 && !HasFailure() && !manager().CheckIsSleeping());
        return steps * stepTime;
    }

    // Adds up motion, height and spin over all bodies. Height counts from r, so a ball resting on
    // the cloth contributes none.
    double energy() const {
        double sum = 0;
        for (const Body* body : bodies)
            sum +=
                body->mass * (glm::dot(body->velocity, body->velocity) / 2 + world.gravity * (body->position.y - r)) +
                body->inertia() * glm::dot(body->spin, body->spin) / 2;
        return sum;
    }

    // These initialise in the order of declaration: the list comes from the world, and the cue
    // ball is the list's first body.
    dynamics::World& world = physics().world();
    const std::vector<Body*>& bodies = world.bodies();
    Body& cue = *bodies.front();
    std::vector<Body> racked;
};

// Gives the least distance between the origin and the segment. Fed with one ball's position
// relative to another before and after a step, that is how near they came. From (-1, 0.5, 0) to
// (1, 0.5, 0) the share is 2 / 4, the nearest point (0, 0.5, 0) and the result 0.5. The test for a
// zero way avoids 0 / 0.
double closestApproach(const Vector& from, const Vector& to) {
    const Vector way = to - from;
    const double share = way == Vector(0) ? 0 : std::clamp(-glm::dot(from, way) / glm::dot(way, way), 0.0, 1.0);
    return glm::length(from + way * share);
}

/// Watches one shot from outside, step by step.
struct Referee {
    const std::vector<Body*>& bodies;
    std::vector<std::pair<Vector, Vector>> before; // position and velocity
    // Holds a pair from its collision until its exit; being a set, it keeps repeated collisions
    // with one cushion as a single entry.
    std::set<std::pair<Body*, const Obstacle*>> cushionsNotLeft;

    void check(const Reports& reports) {
        std::set<const Body*> struck;
        for (const Report& report : reports) note(report, reports, struck);
        // Empty on the first call, which therefore only notes reports and records the state that
        // the second call compares with.
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (!bodies[i]->isMoving()) continue;
            const Body& body = *bodies[i];
            ASSERT_TRUE(std::abs(body.position.x) < 1.42 && std::abs(body.position.z) < 0.72 &&
                        body.position.y > 0.0399)
                << "ball " << i << " left the cloth";
            // Drag, cloth and a nudge from a ball that it is touching anyway add up to less.
            if (!struck.contains(&body)) {
                ASSERT_LT(glm::distance(body.velocity, before[i].second), 0.15) << "ball " << i << " was struck unseen";
            }
            // Runs over all the others, not just those after i, because a resting ball never takes
            // the part of i and would otherwise be missed.
            for (std::size_t j = 0; j < bodies.size(); ++j)
                if (j != i && bodies[j]->isSolid()) checkApart(i, j, struck);
        }
        before.clear();
        for (const Body* body : bodies) before.emplace_back(body->position, body->velocity);
    }

    void note(const Report& report, const Reports& all, std::set<const Body*>& struck) {
        const Obstacle* obstacle = obstacleOf(report, bodies);
        if (report.kind == Report::Kind::Exit) cushionsNotLeft.erase({report.body, obstacle});
        if (report.kind != Report::Kind::Collision) return;
        struck.insert(report.body);
        // A contact of two balls has to appear from both sides within the same step, so the
        // mirrored report is looked for.
        if (!obstacle)
            EXPECT_THAT(all, testing::Contains(Report{report.kind, static_cast<Body*>(report.other), report.body}));
        else if (obstacle->kind == Obstacle::Kind::Wall)
            cushionsNotLeft.insert({report.body, obstacle});
    }

    void checkApart(std::size_t i, std::size_t j, const std::set<const Body*>& struck) const {
        if (std::abs(bodies[i]->position.x - bodies[j]->position.x) > 0.2) return;
        const Vector apart = bodies[i]->position - bodies[j]->position;
        const double touching = 2 * bodies[i]->radius;
        ASSERT_GT(glm::length(apart), touching - 1e-9) << i << " and " << j << " overlap";
        // A struck ball changes direction within the step, so the straight line between its two
        // positions is not its path and proves nothing about passing through.
        if (struck.contains(bodies[i]) || struck.contains(bodies[j])) return;
        ASSERT_GT(closestApproach(before[i].first - before[j].first, apart), touching - 1e-6)
            << i << " went through " << j;
    }
};

TEST_F(TableDynamics, BreaksKeepTheLawsOfMotionAndReportEveryContact) {
    const int count = qEnvironmentVariableIsSet("KORVI_BREAKS") ? qEnvironmentVariableIntValue("KORVI_BREAKS") : 4;
    double longest = 0, worstGain = 0;
    int pocketed = 0;
    // Even seeds break at full strength and odd ones at thirty times that, so a count of 4 gives
    // eight breaks. The seed alone decides each shot, which makes a failure repeatable.
    for (int seed = 0; seed < 2 * count && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Random chance(static_cast<std::uint32_t>(seed));
        strikeBreak(chance, seed % 2 == 0 ? fullStrength : 30 * fullStrength);
        // Lets the queued stroke take effect before the energy is measured. The gains below are
        // shares of that energy, and a rack at rest has next to none.
        step();
        Referee referee{bodies};
        const double given = energy();
        double least = given;
        longest = std::max(longest, runToRest([&](const Reports& reports) {
                               referee.check(reports);
                               least = std::min(least, energy());
                               // Measures the rise above the lowest energy so far, since losses to
                               // the cloth would hide a gain from a comparison with the start.
                               // With 100 given, a fall to 60 and then 60.005 makes a gain of
                               // 0.00005, within the limit.
                               worstGain = std::max(worstGain, (energy() - least) / given);
                           }));
        // A cushion without an exit report is acceptable only if the ball was pocketed or still
        // lies against it.
        for (const auto& [body, cushion] : referee.cushionsNotLeft)
            EXPECT_TRUE(body->kinematic || cushion->separationOf(body->position).distance < 1.06 * r);
        pocketed += static_cast<int>(std::ranges::count_if(bodies, &Body::kinematic));
    }
    EXPECT_LT(longest, 8);
    EXPECT_LT(worstGain, 1e-4);
    std::cout << "longest " << longest << " s, energy gain " << worstGain << ", pocketed " << pocketed << '\n';
}

// When a deliberate change to the solver or the table alters the number, pin the new one. Optimised and
// unoptimised builds must agree on it.
TEST_F(TableDynamics, ABreakEndsTheSameBitForBitInEveryBuild) {
    // The second run shows whether anything of the first survives rack() and influences the
    // outcome.
    for (int run = 0; run < 2; ++run) {
        rack();
        strike({fullStrength, -0.3, 0.11}, {-0.9, 0.3, 0.2});
        runToRest();
        // Works on the bits of each coordinate, so even the last one counts. Multiplying by an odd
        // number loses nothing, so a difference in a single coordinate cannot vanish later.
        std::uint64_t hash = 14695981039346656037u;
        for (const Body* body : bodies)
            for (const double value : {body->position.x, body->position.y, body->position.z})
                hash = (hash ^ std::bit_cast<std::uint64_t>(value)) * 1099511628211u;
        EXPECT_EQ(hash, 11185936725161955132u);
    }
}

TEST_F(TableDynamics, ABallRolledAlongACushionDropsIntoTheCorner) {
    const std::pair<Vector, Vector> runs[] = {{{-0.5, r, 0.66}, {1, 0, 0}},
                                              {{0.5, r, -0.66}, {-1, 0, 0}},
                                              {{1.36, r, 0.3}, {0, 0, -1}},
                                              {{-1.36, r, 0}, {0, 0, 1}}};
    for (const auto& [start, direction] : runs) {
        for (const double speed : {2.0, 6.0, 12.0}) {
            clearRack();
            cue.position = start;
            strike(direction * speed);
            runToRest();
            // The distance along the run rules out a drop too near the start: the first ball sets
            // out from x = -0.5 and must end beyond 0.1.
            EXPECT_TRUE(cue.kinematic && glm::dot(cue.position - start, direction) > 0.6) << start.x << " at " << speed;
        }
    }
}

TEST_F(TableDynamics, ABallInTheJawsIsInPlayAndStaysThere) {
    for (const TableLayout::PocketHole& hole : TableLayout::pockets()) {
        clearRack();
        // Multiplying by (1, 0, 1) flattens the direction, so the brink lies level with the hole's
        // centre before the ball's radius is added.
        const Vector inward = glm::normalize(Vector(hole.aimPoint - hole.centre) * Vector(1, 0, 1));
        const Vector brink = Vector(hole.centre) + inward * (hole.radius + 0.002) + dynamics::up * double{r};
        cue.position = brink;
        // The rack may have been saved asleep, and a sleeping ball that stays put would show
        // little.
        cue.asleep = false;
        for (int i = 0; i < 100; ++i) step();
        EXPECT_EQ(cue.position, brink);
        EXPECT_TRUE(ball(0).inSpace() && !cue.kinematic);
    }
}

TEST_F(TableDynamics, NoBallComesToRestOnARail) {
    Random chance(1);
    for (const TableLayout::Cushion& cushion : TableLayout::cushions()) {
        for (float behind = -0.01f; behind < 0.17f; behind += 0.03f) {
            clearRack();
            const Vec3 onNose = korvi::mix(cushion.noseStart, cushion.noseEnd, chance.value());
            cue.position = onNose + cushion.outward * behind + Axis::up * 0.14f;
            cue.asleep = false;
            for (int i = 0; i < 500; ++i) step();
            // A ball lying on a rail would have its centre above r. One at r or lower has reached
            // the cloth or fallen past it.
            EXPECT_TRUE(cue.kinematic || cue.position.y <= r) << behind << " behind the nose";
        }
    }
}

} // namespace
} // namespace korvi::test
