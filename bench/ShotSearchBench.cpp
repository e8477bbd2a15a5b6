#include "Stage.h"
#include "match/BallAICalculator.h"
#include "physics/Ball.h"
#include "physics/Layers.h"
#include "physics/PhysicsManager.h"

#include <benchmark/benchmark.h>

namespace korvi::bench {
namespace {

/// Searches the table as it stands, for an open table; `handArea` is where the cue ball may be put, if anywhere.
void searchRepeatedly(benchmark::State& state, const Table& table, const Transform* handArea) {
    const LayerMask balls = physics().mask(Layers::ball);
    const LayerMask cushions = physics().mask(Layers::board);
    const auto anyBall = [](int) { return false; };
    for ([[maybe_unused]] const auto round : state)
        benchmark::DoNotOptimize(
            BallAICalculator::FindBestTargetBall(*table.balls.front(), table.physicsManager->pocketListeners,
                                                 table.balls, 1, anyBall, handArea, balls, cushions));
}

/// The rack is the search's worst case: nearly every way is blocked, so no pair is ruled out early.
void ShotSearch(benchmark::State& state) {
    const TableStage stage;
    searchRepeatedly(state, stage.table, nullptr);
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
    searchRepeatedly(state, table, table.playingSurface.get());
}
BENCHMARK(ShotSearchInHand)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvi::bench
