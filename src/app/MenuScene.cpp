#include "app/Scenes.h"
#include "app/menu/Menu.h"
#include "backend/GameManager.h"
#include "screens/UIManager.h"

namespace korvi {

void Menu::onClick(const QString& button, Callback<> operation) {
    hold<ui::Button>(button).onClick.subscribe(std::move(operation));
}

void buildMenuScene() {
    // The core comes first, so that every other component finds it from its own first hook on.
    auto& core = scenes().create("GameManager").add<KorviPool::Pool::GameManager>();
    GameObject& canvas = scenes().create("Canvas");
    Menu menu{core, canvas.add<UIManager>(), canvas};
    core.uiManager = menu.ui;

    addHome(menu);
    addMatchmaking(menu);

    canvas.add<ui::Navigator>(std::move(menu.routes), QStringList{"home", "login"});
}

} // namespace korvi
