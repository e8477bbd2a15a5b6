#include "driver/Driver.h"
#include "engine/render/WindowRenderer.h"
#include "platform/Files.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include <malloc.h>

namespace korvi::driver {
namespace {

/// The value below which that share of the sorted figures lies, taken as the nearest rank.
double percentile(const std::vector<double>& sorted, double share) {
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

/// Plays that many seconds of game time and draws every frame to the window, as fast as it can, or with `"paced":true`
/// no faster than the game's own 60 a second. The reply has the real frames a second and the milliseconds of the
/// slowest frame.
const Command frameRate("frameRate", [](Driver& driver, const Json& request, Json& reply) {
    if (!WindowRenderer::canDraw()) throw Refusal("the frame rate needs a real window");
    const int frames = std::max(1, qRound(argument<double>(request, "seconds") * 60));
    const bool paced = request.value("paced", false);
    constexpr auto frameTime = std::chrono::nanoseconds(1'000'000'000 / 60);
    const auto start = std::chrono::steady_clock::now();
    QElapsedTimer total;
    total.start();
    double slowest = 0;
    for (int played = 0; played < frames; ++played) {
        const qint64 began = total.nsecsElapsed();
        driver.frame();
        driver.drawWindow();
        if (paced) std::this_thread::sleep_until(start + (played + 1) * frameTime);
        slowest = std::max(slowest, static_cast<double>(total.nsecsElapsed() - began) * 1e-6);
    }
    reply["fps"] = frames / (static_cast<double>(total.nsecsElapsed()) * 1e-9);
    reply["slowest"] = slowest;
});

/// The processor milliseconds of the game's own work in a frame, the drawing left out, over the frames played since
/// the last such request: their count, median, 99th percentile and slowest. The first request starts counting.
const Command logicTimes("logicTimes", [](Driver& driver, const Json&, Json& reply) {
    std::vector<double> ticks = driver.takeTickTimes();
    reply["frames"] = ticks.size();
    if (ticks.empty()) return;
    std::sort(ticks.begin(), ticks.end());
    reply["median"] = percentile(ticks, 0.5);
    reply["p99"] = percentile(ticks, 0.99);
    reply["slowest"] = ticks.back();
});

/// The peak resident memory of the run so far, in MiB, as the system counts it, and the heap's bytes in use now: a
/// resident size that climbs while the heap in use stays level is the allocator keeping freed pages, not a leak.
const Command memory("memory", [](Driver&, const Json&, Json& reply) {
    const auto status = platform::readFile("/proc/self/status");
    const auto peak = QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(QString::fromUtf8(status.value_or("")));
    if (!peak.hasMatch()) throw Refusal("the system does not say the peak memory");
    reply["peakMiB"] = peak.captured(1).toDouble() / 1024;
    const auto heap = mallinfo2();
    reply["heapInUseMiB"] = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
});

} // namespace
} // namespace korvi::driver
