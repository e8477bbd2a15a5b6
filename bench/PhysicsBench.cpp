#include "Stage.h"
#include "engine/dynamics/World.h"
#include "physics/Layers.h"
#include "physics/PhysicsManager.h"
#include "physics/PocketListener.h"
#include "physics/TableLayout.h"

#include <benchmark/benchmark.h>

namespace korvi::bench {
namespace {

using dynamics::Body;

/// The world alone, from a stroke at full strength until the game would call the table at rest.
void Break(benchmark::State& state) {
    const TableStage stage;
    for ([[maybe_unused]] auto iteration : state) {
        stage.rack();
        Body& cue = *physics().world().bodies().front();
        const dynamics::Vector direction = glm::normalize(dynamics::Vector(1, 0, rng().range(-0.02f, 0.02f)));
        cue.strokes.push_back({direction * cue.maxSpeed * cue.mass, cue.position});
        stage.runToRest();
    }
}
BENCHMARK(Break)->Unit(benchmark::kMillisecond);

/// The aim line's cast, in every direction in turn.
void SphereCast(benchmark::State& state) {
    const TableStage stage;
    const LayerMask layers = physics().mask(Layers::ball) | physics().mask(Layers::board);
    float angle = 0;
    for ([[maybe_unused]] auto iteration : state) {
        angle = std::fmod(angle + 0.01f, glm::two_pi<float>());
        const Vec3 direction{std::sin(angle), 0, std::cos(angle)};
        benchmark::DoNotOptimize(
            physics().sphereCast(TableLayout::cueBallSpot, TableLayout::ballRadius, direction, 4, layers));
    }
}
BENCHMARK(SphereCast)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvi::bench
