#include "app/Game.h"
#include "engine/core/Settings.h"
#include "platform/SecretStore.h"
#include "platform/Signals.h"
#include "platform/sound/Speaker.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

using namespace korvi;

namespace {

int play(const Options& options) {
    QElapsedTimer clock;
    clock.start();
    const auto uptime = [&clock] { return static_cast<double>(clock.nsecsElapsed()) * 1e-9; };

    const Game game(options);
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
