/*
 * Queues callbacks by step and runs them as playback reaches them, with the rest states after all
 * others once the stop is due.
 */
#include "physics/ReceivedShot.h"

namespace korvi {

void ReceivedShot::add(const State& state) {
    if (stopStep_) return;
    if (state.isAtRest)
        restStates_.push_back(state.apply);
    else
        states_.push_back(state);
}

void ReceivedShot::stopAt(int step) {
    if (!stopStep_) stopStep_ = step;
}

bool ReceivedShot::playUpTo(int step) {
    const bool stops = stopStep_ && *stopStep_ <= step;
    while (!states_.empty() && (stops || states_.front().step <= step)) {
        // Taken off the queue before it runs, so that the call itself may add states.
        const Callback<> apply = std::move(states_.front().apply);
        states_.pop_front();
        apply();
    }
    if (stops)
        for (const Callback<>& apply : std::exchange(restStates_, {})) apply();
    return stops;
}

} // namespace korvi
