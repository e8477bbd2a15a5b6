/*
 * Builds the splash scene from a screen object, the data manager and the loader that is given the
 * menu's name.
 */
#include "app/Scenes.h"
#include "hub/DataManager.h"
#include "hub/DebugManager.h"
#include "screens/DeviceChange.h"
#include "screens/GraphicRaycastObject.h"
#include "screens/Loader.h"
#include "screens/SafeArea.h"

namespace korvi {

void buildSplashScene() {
    GameObject& screen = scenes().create("Screen");
    screen.add<DeviceChange>(); // which keeps the object for the whole run
    screen.add<SafeArea>();
    screen.add<DebugManager>();
    screen.add<GraphicRaycastObject>();

    scenes().create("DataManager").add<DataManager>();
    // defineScenes registers the menu under the same constant, so the two names stay equal.
    scenes().create("Loader").add<Loader>().gameSceneName = menuSceneName;
}

} // namespace korvi
