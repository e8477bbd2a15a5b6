#pragma once

#include <QString>
#include <QUrl>

namespace korvi {

inline constexpr const char* splashSceneName = "Splash";
inline constexpr const char* menuSceneName = "Pool";
inline constexpr const char* shopSceneName = "Upgrade";
inline constexpr const char* tableSceneName = "Table";

struct SceneDescription {
    QString name;
    /// What tools call it.
    QString kind;
    QUrl qml;
    void (*build)() = nullptr;
};

void defineScenes();
SceneDescription describeScene(const QString& name);

/// What every scene begins with.
void addLanguages();

// Each creates a scene's objects, gives their components their values and wires them to each other.
void buildSplashScene();
void buildMenuScene();
void buildShopScene();
void buildTableScene();

} // namespace korvi
