#pragma once

#include "engine/math/Math.h"

#include <deque>

namespace korvi {

/// The primary pointer as one frame sees it. At most one press or release reaches a frame, so a tap shorter
/// than a frame still arrives as both. Presses on controls arrive too; see `pointerOverUi`.
class Input {
public:
    struct Sample {
        Vec2 position{0}; // pixels from the window's lower left
        bool held = false;
        bool overUi = false;
    };

    Vec2 pointerPosition() const { return current_.position; }
    bool pointerHeld() const { return current_.held; }
    bool pointerPressed() const { return current_.held && !wasHeld_; }
    bool pointerReleased() const { return !current_.held && wasHeld_; }
    /// A control or an overlay is under the pointer.
    bool pointerOverUi() const { return current_.overUi; }

    void feed(const Sample& sample) { pending_.push_back(sample); }

private:
    friend class Engine;

    void beginFrame() {
        wasHeld_ = current_.held;
        while (!pending_.empty() && current_.held == wasHeld_) {
            current_ = pending_.front();
            pending_.pop_front();
        }
    }

    std::deque<Sample> pending_;
    Sample current_;
    bool wasHeld_ = false;
};

} // namespace korvi
