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
using dynamics::Report;

bool isPocketing(const Report& report) {
    return report.kind == Report::Kind::Enter &&
           static_cast<Component*>(report.other->owner)->object().get<PocketListener>();
}

/// The world alone, from a stroke at full strength until the game would call the table at rest.
void Break(benchmark::State& state) {
    const TableStage stage;
    dynamics::World& world = physics().world();
    std::vector<Body> racked;
    for (const Body* body : world.bodies()) racked.push_back(*body);

    for ([[maybe_unused]] auto iteration : state) {
        for (std::size_t i = 0; i < racked.size(); ++i) {
            *world.bodies()[i] = racked[i];
            world.forgetTouches(*world.bodies()[i]);
        }
        Body& cue = *world.bodies().front();
        const dynamics::Vector direction = glm::normalize(dynamics::Vector(1, 0, rng().range(-0.02f, 0.02f)));
        cue.strokes.push_back({direction * cue.maxSpeed * cue.mass, cue.position});
        do {
            for (const Report& report : world.step(Time::fixedStep))
                if (isPocketing(report)) report.body->kinematic = true;
        } while (!stage.table.physicsManager->CheckIsSleeping());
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
