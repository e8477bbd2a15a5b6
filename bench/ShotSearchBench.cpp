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

} // namespace
} // namespace korvi::bench
