/*
 * Builds the menu scene: products first, then the core and the canvas with its UIManager, then one
 * area after another. The areas share one Menu, which hands them these objects and collects their
 * routes. The Navigator takes the routes at the end, when the last area has been added.
 */
#include "app/MenuServices.h"
#include "app/Scenes.h"
#include "app/menu/Menu.h"
#include "backend/GameManager.h"
#include "backend/MessageHandler.h"
#include "backend/RemoteValuesManager.h"
#include "engine/core/Settings.h"
#include "screens/UIManager.h"
#include "social/FriendUiManager.h"

namespace korvi {
namespace {

void addServices(Menu& menu) {
    const MenuServices services = addMenuServices();
    menu.core.remoteValuesManager = services.remoteValuesManager;
    menu.core.messageHandler = services.messageHandler;
    menu.ui.friendUiManager = services.friendUiManager;
    menu.addRoutes(socialRoutes());
}

} // namespace

void Menu::onClick(const QString& button, Callback<> operation) {
    // One component holds the button and listens to it, so neither outlives the other.
    auto& held = canvas.add<Held<ui::Button>>(button);
    held.listen(held.widget.onClick, std::move(operation));
}

void buildMenuScene() {
    addProducts();
    // The core comes next, so that every other component finds it from its own first hook on.
    auto& core = scenes().create("GameManager").add<KorviPool::Pool::GameManager>();
    GameObject& canvas = scenes().create("Canvas");
    Menu menu{core, canvas.add<UIManager>(), canvas};
    core.uiManager = menu.ui;
    core.isLive = setting<bool>("app.isLive");

    addHome(menu);
    addAccounts(menu);
    addMatchmaking(menu);
    addServices(menu);
    addStores(menu);
    addAdvertisements(menu);
    addTournaments(menu);

    // The routes are moved out, so an area added after this line would have its routes ignored.
    canvas.add<ui::Navigator>(std::move(menu.routes), QStringList{"home", "login"});
}

} // namespace korvi
