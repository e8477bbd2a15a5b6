#include "driver/Driver.h"
#include "engine/render/WindowRenderer.h"

#include <QElapsedTimer>

namespace korvi::driver {
namespace {

/// Plays that many seconds of game time and draws every frame to the window, as fast as it can. The reply has the
/// real frames a second and the milliseconds of the slowest frame.
const Command frameRate("frameRate", [](Driver& driver, const Json& request, Json& reply) {
    if (!WindowRenderer::canDraw()) throw Refusal("the frame rate needs a real window");
    const int frames = std::max(1, qRound(argument<double>(request, "seconds") * 60));
    QElapsedTimer total;
    total.start();
    double slowest = 0;
    for (int played = 0; played < frames; ++played) {
        const qint64 began = total.nsecsElapsed();
        driver.frame();
        driver.drawWindow();
        slowest = std::max(slowest, static_cast<double>(total.nsecsElapsed() - began) * 1e-6);
    }
    reply["fps"] = frames / (static_cast<double>(total.nsecsElapsed()) * 1e-9);
    reply["slowest"] = slowest;
});

} // namespace
} // namespace korvi::driver
