#include "Stage.h"
#include "match/BallAICalculator.h"
#include "physics/Ball.h"
#include "physics/Layers.h"
#include "physics/PhysicsManager.h"

#include <benchmark/benchmark.h>

namespace korvi::bench {
namespace {

/// The rack is the search's worst case: nearly every way is blocked, so no pair is ruled out early.
void ShotSearch(benchmark::State& state) {
    const TableStage stage;
    const Table& table = stage.table;
    const LayerMask balls = physics().mask(Layers::ball);
    const LayerMask cushions = physics().mask(Layers::board);
    const auto anyBall = [](int) { return false; };
    for ([[maybe_unused]] const auto round : state)
        benchmark::DoNotOptimize(
            BallAICalculator::FindBestTargetBall(*table.balls.front(), table.physicsManager->pocketListeners,
                                                 table.balls, 1, anyBall, nullptr, balls, cushions));
}
BENCHMARK(ShotSearch)->Unit(benchmark::kMillisecond);

/// An open table with the cue ball in hand: most pots are on, and for every one that is blocked the search tries
/// spots behind the ball.
void ShotSearchInHand(benchmark::State& state) {
    const TableStage stage;
    const Table& table = stage.table;
    for (int id = 0; id < static_cast<int>(table.balls.size()); ++id) {
        const float x = -1.1f + 0.32f * static_cast<float>(id % 8);
        const float z = (id < 8 ? -0.25f : 0.25f) + 0.07f * static_cast<float>(id % 3);
        table.balls[static_cast<std::size_t>(id)]->setPosition({x, table.balls.front()->position().y, z});
    }
    const LayerMask balls = physics().mask(Layers::ball);
    const LayerMask cushions = physics().mask(Layers::board);
    const auto anyBall = [](int) { return false; };
    for ([[maybe_unused]] const auto round : state)
        benchmark::DoNotOptimize(
            BallAICalculator::FindBestTargetBall(*table.balls.front(), table.physicsManager->pocketListeners,
                                                 table.balls, 1, anyBall, table.playingSurface.get(), balls, cushions));
}
BENCHMARK(ShotSearchInHand)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvi::bench
