/*
 * Drives one run of the game frame by frame. `tick` fixes the order within a frame: input, posted
 * calls, component starts, physics steps, updates, waiting routines, drawing, then clean-up. Other
 * threads get in only through `post`, whose queue is emptied near the start of a frame. The
 * destructor shuts the scenes down before it releases routines, queued calls and services.
 */
#include "engine/Engine.h"

#include "engine/scene/Component.h"

#include <algorithm>

namespace korvi {
namespace {

/// Seconds. A longer stall is not made up for, so a slow frame cannot cause slower ones.
constexpr double maxFrameTime = 0.1;
constexpr double stepTime = 0.005;
static_assert(static_cast<float>(stepTime) == Time::fixedStep);

Engine* current = nullptr;

} // namespace

Engine& engine() {
    if (!current) qFatal("No engine is running");
    return *current;
}

Engine::Engine(std::uint32_t seed) : random(seed) { current = this; }

Engine::~Engine() {
    shutDown();
    scheduler = {};
    posted_.clear();
    // Each service leaves the list before it is destroyed, so its destructor can still find those
    // made earlier but not itself. `current` is cleared last for the same reason.
    while (!services_.empty()) {
        const auto last = std::move(services_.back().second);
        services_.pop_back();
    }
    current = nullptr;
}

void Engine::tick(double elapsed) {
    time.delta_ = std::min(elapsed, maxFrameTime);
    time.now_ += time.delta_;
    ++time.frame_;

    input.beginFrame();
    deliverPosted();
    scenes.startComponents();
    stepPhysics();
    scenes.forEachRunning([](Component& component) { component.onUpdate(); });
    scheduler.resume(Wait::Phase::Frame);
    contain([&] { onDraw.raise(); });
    scheduler.resume(Wait::Phase::EndOfFrame);
    scenes.endFrame();
    scheduler.sweep();
}

void Engine::stepPhysics() {
    constexpr double slack = 1e-9; // three frames of 1/60 s are ten steps, whatever the rounding
    // The remainder carries over: frames of 1/60 s leave 0.0017 s, then 0.0033 s, then nothing,
    // which gives 3, 3 and 4 steps.
    unsteppedTime_ += time.delta_;
    while (unsteppedTime_ + slack >= stepTime) {
        scenes.forEachRunning([](Component& component) { component.onPhysicsStep(); });
        scenes.forEachRunning([](Component& component) { component.onAdvanceWorld(); });
        scheduler.resume(Wait::Phase::PhysicsStep);
        unsteppedTime_ -= stepTime;
    }
}

void Engine::post(Callback<> call) {
    const std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(call));
}

void Engine::deliverPosted() {
    std::vector<Callback<>> calls;
    {
        // The lock covers just the swap. A call may therefore post again without a deadlock, and
        // what it posts waits for the next delivery.
        const std::scoped_lock lock(postedMutex_);
        calls.swap(posted_);
    }
    for (const auto& call : calls) contain(call);
}

void Engine::setPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    scenes.forEachCreated([paused](Component& component) { component.onPause(paused); });
}

void Engine::shutDown() {
    // Set before anything ends, so a second call, such as the destructor's, does nothing.
    if (std::exchange(isShutDown_, true)) return;
    scenes.forEachCreated([](Component& component) { component.onQuit(); });
    scenes.destroyEverything();
    scheduler.sweep();
    contain([&] { onShutDown.raise(); });
}

// Searches newest first, so a provided service hides an earlier one of its type, which stays alive
// until the engine ends.
void* Engine::findService(std::type_index type) const {
    const auto found =
        std::find_if(services_.rbegin(), services_.rend(), [&](const auto& service) { return service.first == type; });
    return found == services_.rend() ? nullptr : found->second.get();
}

} // namespace korvi
