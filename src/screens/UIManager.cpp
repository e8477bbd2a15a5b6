#include "screens/UIManager.h"

#include "engine/ui/Navigator.h"

namespace korvi {

void UIManager::onCreate() {
    display().neverSleep = true;
    ToggleLoading(true);
    popup.Initialize();
    popupBig.Initialize();
}

void UIManager::onEnable() {
    listen(ui::Navigator::Instance()->onBackAtRoot, [this] {
        popup.Show("Exit Game", "Do you want to exit the game?", PopUpType::OkCancel,
                   unowned([] { engine().requestQuit(); }));
    });
}

void UIManager::onStart() {
    display().targetFrameRate = 60;
    ShowHomeScreen();
    ToggleLoading(false);
}

void UIManager::onPause(bool) {}

void UIManager::RefreshPing() {}

void UIManager::ToggleLoading(bool show, bool isTransparent) {
    const bool transparent = show ? isTransparent : loaderScreenTransparent.visible();
    (transparent ? loaderScreenTransparent : loaderScreen).setVisible(show);
}

void UIManager::ShowHomeScreen() { ui::navigate("ShowHomeScreen"); }

} // namespace korvi
