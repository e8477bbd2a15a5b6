#pragma once

#include "engine/scene/Component.h"
#include "support/Printers.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace korvi::test {

/// An engine without a window, on a virtual clock and an empty data folder. A logged fault fails the test.
class EngineFixture : public testing::Test, public Owner {
protected:
    EngineFixture();
    ~EngineFixture() override;

    /// Frames of 1/60 s; each waits for the answers from outside first.
    void runFrames(int count = 1);
    void runFor(double duration) { runFrames(static_cast<int>(std::lround(duration * 60))); }
    /// False when the condition does not hold within that much game time.
    bool runUntil(const std::function<bool()>& condition, double limit = 30);
    /// Clicks the button model of that name, and plays a frame.
    void click(const QString& name);
    /// Ends this run and begins another on the same data folder. Statics keep their values.
    void restartEngine();

    template <class T, class... Args>
    T& spawn(Args&&... args) {
        return scenes().create("Test").add<T>(std::forward<Args>(args)...);
    }

    QTemporaryDir dataFolder;

private:
    std::optional<Engine> engine_;
};

} // namespace korvi::test
