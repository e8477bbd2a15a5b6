/*
 * Ties routines to an owner by passing its activity_ token to the engine's scheduler, which stops
 * running them once that token expires.
 */
#include "engine/core/Owner.h"

#include "engine/Engine.h"

#include <stdexcept>
#include <string>

namespace korvi {

Lifetime wholeRun() {
    static const auto token = std::make_shared<char>();
    return token;
}

void failOnAbsentObject(const char* where) { throw std::logic_error(std::string("absent object in ") + where); }

RoutineHandle Owner::start(Routine routine) { return engine().scheduler.start(activity_, std::move(routine)); }

void Owner::restart(RoutineHandle& handle, Routine routine) {
    handle.stop();
    // The new routine runs at once and may destroy this owner, perhaps along with `handle`; this
    // weak copy tells without touching either.
    const Lifetime self = existence_;
    const RoutineHandle started = start(std::move(routine));
    if (!self.expired()) handle = started;
}

void Owner::stopAllRoutines() { engine().scheduler.stopAll(activity_); }

Routine Owner::callAfter(double delay, Callback<> callback) {
    co_await seconds(delay);
    callback();
}

} // namespace korvi
