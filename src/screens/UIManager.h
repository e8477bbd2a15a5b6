#pragma once

#include "engine/scene/Component.h"
#include "screens/Popup.h"

namespace korvi {

struct MainScreenUI {
    ui::View mainScreenView{"home"};
};

/// The menu scene's screen controller.
class UIManager : public Component {
public:
    Popup popup{"dialog"};
    Popup popupBig{"bigDialog"};

    /// Hiding takes down one overlay: the transparent one when it is up, else the opaque one.
    void ToggleLoading(bool show, bool isTransparent = false);
    void ShowHomeScreen();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;

    ui::Overlay loaderScreen{"loading"};
    ui::Overlay loaderScreenTransparent{"loadingTransparent"};
    MainScreenUI mainScreenUI;
};

} // namespace korvi
