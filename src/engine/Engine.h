#pragma once

#include "engine/core/Display.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

#include <mutex>
#include <typeindex>

namespace korvi {

/// Held while an answer from outside is awaited. A virtual clock stands still until none is left.
using PendingWork = std::shared_ptr<const void>;

/// One run of the game: its clock, scenes, routines and services. One exists at a time, on the main thread.
class Engine {
public:
    explicit Engine(std::uint32_t seed);
    ~Engine();

    /// Plays one frame that covers that many seconds.
    void tick(double elapsed);
    /// Queues a call for the start of the next frame. Everything from outside enters the game this way.
    /// May be called from any thread.
    void post(Callback<> call);
    /// Makes the queued calls now, without letting time pass.
    void deliverPosted();

    PendingWork beginWork() const { return pendingWork_; }
    bool hasPendingWork() const { return pendingWork_.use_count() > 1; }

    /// The application was suspended or resumed; losing the focus is neither.
    void setPaused(bool paused);
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Tells the components that the run ends, destroys every object, then raises `onShutDown`.
    void shutDown();

    /// The run's one `T`, made on first use and destroyed after the scenes, last made first.
    template <class T>
    T& service() {
        if (void* found = findService(typeid(T))) return *static_cast<T*>(found);
        if constexpr (std::is_default_constructible_v<T>) return provide<T>(std::make_shared<T>());
        failOnAbsentObject(__PRETTY_FUNCTION__);
    }
    /// Installs the service that `service<T>()` gives from now on: an implementation, or a test's double.
    template <class T>
    T& provide(std::shared_ptr<T> instance) {
        services_.emplace_back(typeid(T), instance);
        return *instance;
    }

    Time time;
    Random random;
    Input input;
    Display display;
    Scheduler scheduler;
    Scenes scenes;

    /// The frame's state is final: the moment to draw.
    Event<> onDraw;
    Event<> onShutDown;

private:
    void stepPhysics();
    void* findService(std::type_index type) const;

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    std::mutex postedMutex_;
    std::vector<Callback<>> posted_;
    PendingWork pendingWork_ = std::make_shared<char>();
    double unsteppedTime_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool isShutDown_ = false;
};

Engine& engine();
inline Time& time() { return engine().time; }
inline Random& rng() { return engine().random; }
inline Input& input() { return engine().input; }
inline Display& display() { return engine().display; }
inline Scenes& scenes() { return engine().scenes; }

/// Runs game code so that a defect in it costs that one call, not the player's match. False on a fault.
template <class Function>
bool contain(const Function& function) {
    try {
        function();
        return true;
    } catch (const std::exception& failure) {
        Log::fault(failure.what());
        return false;
    }
}

} // namespace korvi
