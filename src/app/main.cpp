#include "app/Game.h"
#include "engine/core/Settings.h"
#include "engine/ui/Navigator.h"
#include "platform/SecretStore.h"
#include "platform/Signals.h"
#include "platform/sound/Speaker.h"

#include <QAnimationDriver>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <atomic>

using namespace korvi;

namespace {

/// Prints the milliseconds since 1970 at which the window shows its first frame, and then its first frame of the
/// home screen, so that a measurement can take them from its own start.
void reportStart(QQuickWindow& window) {
    struct Progress {
        bool firstFrameDrawn = false;
        std::atomic<bool> homeSynchronised = false;
        bool homeDrawn = false;
    };
    const auto progress = std::make_shared<Progress>();
    const auto print = [](const char* what) {
        std::fprintf(stderr, "start: %s at %lld\n", what, QDateTime::currentMSecsSinceEpoch());
        std::fflush(stderr);
    };
    // The window's scene is copied while the game's thread waits, so the screen on view can be read then.
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window,
        [progress] {
            const auto navigator = ui::Navigator::Instance();
            if (navigator && navigator->currentScreen() == "home") progress->homeSynchronised = true;
        },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [progress, print] {
            if (!std::exchange(progress->firstFrameDrawn, true)) print("first frame");
            if (progress->homeSynchronised && !std::exchange(progress->homeDrawn, true)) print("home screen");
        },
        Qt::DirectConnection);
}

int play(const Options& options) {
    QElapsedTimer clock;
    clock.start();
    const auto uptime = [&clock] { return static_cast<double>(clock.nsecsElapsed()) * 1e-9; };

    Game game(options);
    if (options.reportStart) reportStart(game.window());
    engine().time.uptime = uptime;
    engine().provide(platform::makeDeviceSpeaker());
    if (setting<bool>("account.useKeychain")) engine().provide(platform::SecretStore::withKeychain());

    QAnimationDriver animations; // in step with the ticks, so that no frame is drawn for them alone
    animations.install();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames, &QTimer::timeout, [&, last = uptime()]() mutable {
        const double now = uptime();
        engine().tick(now - std::exchange(last, now));
        if (animations.isRunning()) animations.advance();
        if (engine().quitRequested() || platform::terminationRequested()) QCoreApplication::exit();
    });
    frames.start(1000 / display().targetFrameRate);

    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &frames,
                     [](Qt::ApplicationState state) { engine().setPaused(state == Qt::ApplicationSuspended); });
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    return runProgram(argc, argv, /*offerSeed=*/false, [&](const Options& options) {
        Game::preparePlatform();
        const QGuiApplication application(argc, argv);
        return play(options);
    });
}
