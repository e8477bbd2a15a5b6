#include "app/Scenes.h"
#include "engine/ui/Navigator.h"
#include "screens/UIManager.h"

namespace korvi {
namespace {

std::vector<ui::Route> menuRoutes() {
    using ui::Route;
    return {
        {Route::anywhere, "ShowHomeScreen", "home"},
    };
}

} // namespace

void buildMenuScene() {
    GameObject& canvas = scenes().create("Canvas");
    canvas.add<ui::Navigator>(menuRoutes(), QStringList{"home"});
    canvas.add<UIManager>();
}

} // namespace korvi
