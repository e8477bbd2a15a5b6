#pragma once

#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/ui/GameWindow.h"

#include <QLockFile>

namespace korvi {

/// The whole game in its window, at the splash. Whoever makes it calls `engine().tick` once a frame.
class Game : public Owner {
public:
    /// Needs a `QGuiApplication`. Throws `StartError`.
    explicit Game(const Options& options);
    ~Game() override;

    /// Call before the `QGuiApplication` is made.
    static void preparePlatform();

    ui::GameWindow& window() { return *window_; }

private:
    void lockDataFolder(const QString& folder);
    void openWindow();

    QLockFile dataLock_;
    Engine engine_;
    std::unique_ptr<ui::GameWindow> window_;
    /// A scene's screens, shown once its first frame has run: its objects have set themselves up by then.
    std::optional<QUrl> sceneToShow_;
};

} // namespace korvi
