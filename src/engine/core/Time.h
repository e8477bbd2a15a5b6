#pragma once

#include <QDateTime>

#include <cstdint>
#include <functional>

namespace korvi {

/// The game's clock. Nothing else reads the system's, so a test replays exactly.
class Time {
public:
    static constexpr float fixedStep = 0.005f; // seconds of one physics step

    /// Seconds of game time that this frame covers.
    float delta() const { return static_cast<float>(delta_); }
    /// Seconds of game time since the start; stalls and suspensions do not count.
    double now() const { return now_; }
    std::uint64_t frame() const { return frame_; }

    /// Seconds since the start, stalls and suspensions included. Never jumps with the date.
    std::function<double()> uptime = [this] { return now_; };
    /// The device's date and time, in UTC. It may be wrong.
    std::function<QDateTime()> wallClock = &QDateTime::currentDateTimeUtc;

private:
    friend class Engine;

    double delta_ = 0;
    double now_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace korvi
