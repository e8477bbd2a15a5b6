// How breaks turn out, over fixed seeds: the figures are counts, not times.

#include "Stage.h"
#include "engine/dynamics/World.h"
#include "match/BallAICalculator.h"
#include "physics/Ball.h"
#include "physics/PhysicsManager.h"
#include "physics/PocketListener.h"
#include "physics/TableLayout.h"

#include <benchmark/benchmark.h>

namespace korvi::bench {
namespace {

using dynamics::Body;
using dynamics::Vector;

constexpr int breaks = 100;
constexpr float widestAim = 1.5f; // degrees either side of the head ball

struct Tally {
    int objectBalls = 0, scratches = 0, offTable = 0;

    void publish(benchmark::State& state) const {
        state.counters["objectBalls"] = static_cast<double>(objectBalls) / breaks;
        state.counters["scratches"] = static_cast<double>(scratches) / breaks;
        state.counters["offTable"] = offTable;
    }
};

/// On the cloth within the cushions, or down a pocket.
bool isOnTable(const Body& body) {
    return body.kinematic || (std::abs(body.position.x) <= TableLayout::halfLength &&
                              std::abs(body.position.z) <= TableLayout::halfWidth &&
                              std::abs(body.position.y - body.radius) < body.radius / 4);
}

/// Strikes the racked table's cue ball and counts what the break pockets once all is at rest.
void playBreak(const TableStage& stage, const Body::Stroke& stroke, Tally& tally) {
    stage.rack();
    dynamics::World& world = physics().world();
    world.bodies().front()->strokes.push_back(stroke);
    stage.runToRest();
    for (const Body* body : world.bodies()) {
        const bool cueBall = body == world.bodies().front();
        tally.objectBalls += !cueBall && body->kinematic;
        tally.scratches += cueBall && body->kinematic;
        tally.offTable += !isOnTable(*body);
    }
}

/// At full strength from the cue ball's spot, through the head ball's centre give or take a little.
void BreakObjectBalls(benchmark::State& state) {
    const TableStage stage;
    for ([[maybe_unused]] auto iteration : state) {
        Tally tally;
        for (int seed = 0; seed < breaks; ++seed) {
            Random chance(static_cast<std::uint32_t>(seed));
            const Body& cue = *physics().world().bodies().front();
            const double turn = glm::radians(static_cast<double>(chance.range(-widestAim, widestAim)));
            const Vector heading = glm::normalize(Vector(TableLayout::rackApex) - Vector(TableLayout::cueBallSpot));
            const Vector aim{heading.x * std::cos(turn) - heading.z * std::sin(turn), 0,
                             heading.x * std::sin(turn) + heading.z * std::cos(turn)};
            // At the centre of the racked cue ball: where the last break left it is no part of this one.
            playBreak(stage, {aim * cue.maxSpeed * cue.mass, stage.racked.front().position}, tally);
        }
        tally.publish(state);
    }
}
BENCHMARK(BreakObjectBalls)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The break that the computer, or the assist, chooses, struck as the cue would strike it.
void ComputerBreak(benchmark::State& state) {
    const TableStage stage;
    const Table& table = stage.table;
    for ([[maybe_unused]] auto iteration : state) {
        Tally tally;
        for (int seed = 0; seed < breaks; ++seed) {
            engine().random = Random(static_cast<std::uint32_t>(seed));
            stage.rack();
            const Body& cue = *physics().world().bodies().front();
            const BestTargetBallInfo shot =
                BallAICalculator::BreakShot(*table.balls.front(), table.balls, static_cast<float>(cue.maxSpeed));
            const Vector direction = glm::normalize(Vector(shot.aimpoint - shot.shotBallPosition) * Vector(1, 0, 1));
            playBreak(stage, {direction * static_cast<double>(shot.impulse) * cue.mass, Vector(shot.shotPoint)}, tally);
        }
        tally.publish(state);
    }
}
BENCHMARK(ComputerBreak)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvi::bench
