#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

/// The splash screen: fills its bar while the menu loads.
class Loader : public Component {
public:
    QString gameSceneName;

    void LoadGameScene();

private:
    void onStart() override;
    Routine LoadGameSceneCoroutine(float loadTime);

    ui::Picture loadFillImage{"splash.bar"};
    RoutineHandle loadSceneCoroutine;
};

} // namespace korvi
