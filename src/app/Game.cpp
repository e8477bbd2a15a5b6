/*
 * Prepares Qt's environment, builds the engine, its services and the window, and starts the splash
 * scene. The lock on the data folder is taken first, so a second game on the same folder stops
 * with a StartError. A scene reaches the window in two steps: loading only stores its QML address,
 * and the next draw event shows it.
 */
#include "app/Game.h"

#include "app/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/ui/Registry.h"
#include "localization/LocalizedComponent.h"
#include "platform/AdNetwork.h"
#include "platform/Files.h"
#include "platform/LocalServerLease.h"
#include "platform/Memory.h"
#include "platform/Signals.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KorviPlugin)

namespace korvi {
namespace {

void useGameFonts() {
    QFont::insertSubstitutions("Noto Sans", {"Noto Sans Arabic", "Noto Sans Devanagari", "Noto Color Emoji"});
    QGuiApplication::setFont(QFont("Noto Sans"));
}

} // namespace

// Qt reads the variables set here as it starts up, so later values would have no effect.
void Game::preparePlatform() {
    qputenv("QSG_RENDER_LOOP", "basic");     // the table is drawn from game state, which only the main thread touches
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0"); // draw straight after the tick
    platform::tuneAllocator();
    qputenv("QSG_ATLAS_WIDTH", "1024"); // the icons fit into a quarter of what Qt would set aside
    qputenv("QSG_ATLAS_HEIGHT", "512");
    QCoreApplication::setApplicationName("Korvi Pool");
    QCoreApplication::setApplicationVersion(KORVI_VERSION);
    platform::quitOnTerminationSignals();
}

Game::Game(const Options& options)
    : dataLock_(options.dataFolder + "/lock"), engine_(options.seed.value_or(std::random_device{}())) {
    // A throw here ends construction while window_ is still null; ~Game, which uses it, does not
    // run then.
    lockDataFolder(options.dataFolder);
    Log::setVerbose(options.verbose);
    engine_.provide(std::make_shared<platform::Folders>(options.dataFolder));
    settings().overlay(options.config);
    // Laid on last, so --server wins over a server.url from the config file.
    if (!options.serverUrl.isEmpty()) settings().overlay({{"server", {{"url", toJson(options.serverUrl)}}}});
    if (options.serverUrl.isEmpty()) engine_.service<platform::LocalServerLease>();
    display().isMobile = options.touch;
    display().width = setting<int>("window.width");
    display().height = setting<int>("window.height");
    engine_.provide<ui::TextProvider>(std::make_shared<LabelTexts>());

    platform::adNetwork(); // its card lies over every scene, so its widgets must exist from the first
    openWindow();
    defineScenes();
    scenes().load(splashSceneName);
    engine_.tick(0);
}

Game::~Game() {
    // The screens go while the engine's objects still exist. Members are then destroyed in reverse
    // order: window, engine, and the folder's lock last.
    window_->showScene({});
    engine_.shutDown();
}

void Game::lockDataFolder(const QString& folder) {
    dataLock_.setStaleLockTime(0); // a lock is stale only when its process is gone
    // The lock file lies inside the folder, so the folder is made first. If that fails, tryLock is
    // skipped, error() stays at NoError and the message about writing is chosen.
    if (QDir().mkpath(folder) && dataLock_.tryLock()) return;
    throw StartError(dataLock_.error() == QLockFile::LockFailedError
                         ? "another game is using " + folder + "; give this one its own --data folder"
                         : "cannot write to the data folder " + folder);
}

void Game::openWindow() {
    useGameFonts();
    window_ = std::make_unique<ui::GameWindow>(QUrl("qrc:/Korvi/Main.qml"));
    window_->setTitle(QCoreApplication::applicationName());
    window_->setIcon(QIcon(":/assets/images/logo.svg"));
    listen(scenes().onUnloading, [this] {
        // Dropping the stored address keeps a scene that was loaded but not yet drawn from
        // appearing after its objects are gone.
        sceneToShow_.reset();
        window_->showScene({});
        window_->releaseScene();
        platform::returnFreedMemory();
    });
    listen(scenes().onLoaded, [this](const QString& name) { sceneToShow_ = describeScene(name).qml; });
    listen(engine().onDraw, [this] {
        // The exchange empties the store, so a load shows its scene once and later draws do
        // nothing here.
        if (sceneToShow_) window_->showScene(*std::exchange(sceneToShow_, std::nullopt));
    });
    window_->show();
}

} // namespace korvi
