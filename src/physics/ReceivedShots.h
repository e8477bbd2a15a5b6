#pragma once

#include "engine/core/Callback.h"

#include <QString>

#include <deque>
#include <optional>

namespace korvi {

/// What the opponent has said about their shots and this device has not played yet. The copy of a shot runs a
/// second behind, so the next shot can be announced before the last one is over here.
class ReceivedShots {
public:
    struct State {
        int step = 0;
        /// Rest states are held back for the stop, so that nothing can move a ball after its last word.
        bool isAtRest = false;
        Callback<> apply;
    };

    /// False when the shot has to wait its turn: `finish` will hand it back.
    bool announce(const QString& shotText);
    /// Both go to the shot announced last, unless that has its stop already.
    void add(const State& state);
    void stopAt(int step);

    /// Applies the current shot's states that are due, in order. True once it is to stop: by then all are applied.
    bool playUpTo(int step);
    /// Drops the current shot, and gives the text of the one that waited behind it.
    std::optional<QString> finish();

private:
    struct Shot {
        QString text;
        std::deque<Callback<>> restStates;
        std::deque<State> states;
        std::optional<int> stopStep;
    };

    Shot* openShot();

    std::deque<Shot> shots_;
};

} // namespace korvi
