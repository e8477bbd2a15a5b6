/*
 * Keeps one table of scenes, which serves both registration and lookup by name, so the two cannot
 * disagree.
 */
#include "app/Scenes.h"

#include "engine/Engine.h"

namespace korvi {
namespace {

std::vector<SceneDescription> allScenes() {
    return {
        {splashSceneName, "splash", QUrl("qrc:/Korvi/splash/SplashScene.qml"), buildSplashScene},
        {menuSceneName, "menu", QUrl("qrc:/Korvi/menu/MenuScene.qml"), buildMenuScene},
        {shopSceneName, "shop", QUrl("qrc:/Korvi/shop/ShopScene.qml"), buildShopScene},
        {tableSceneName, "table", QUrl("qrc:/Korvi/table/TableScene.qml"), buildTableScene},
    };
}

} // namespace

void defineScenes() {
    for (const SceneDescription& scene : allScenes()) {
        // The lambda copies the build pointer, as the table entry is gone once the loop ends.
        scenes().define(scene.name, [build = scene.build] {
            addLanguages();
            build();
        });
    }
}

SceneDescription describeScene(const QString& name) {
    for (const SceneDescription& scene : allScenes())
        if (scene.name == name) return scene;
    // An unknown name gives an empty QML address and a null build, which must not be called.
    return {};
}

} // namespace korvi
