#pragma once

#include "engine/core/Callback.h"

#include <deque>
#include <optional>

namespace korvi {

/// What the opponent has said about their shot and this device's copy has not reached yet. One queue serves all
/// balls, so that contacts and pocketings are judged here in the order in which they happened there.
class ReceivedShot {
public:
    struct State {
        int step = 0;
        /// Rest states are held back for the stop, so that nothing can move a ball after its last word.
        bool isAtRest = false;
        Callback<> apply;
    };

    /// Both are ignored once the stop is known.
    void add(const State& state);
    void stopAt(int step);

    /// Applies the states that are due. True once the copy is to stop: by then all have been applied.
    bool playUpTo(int step);

private:
    std::deque<State> states_;
    std::vector<Callback<>> restStates_;
    std::optional<int> stopStep_;
};

} // namespace korvi
