#include "app/Scenes.h"
#include "screens/Loader.h"

namespace korvi {

void buildSplashScene() { scenes().create("Loader").add<Loader>().gameSceneName = menuSceneName; }

} // namespace korvi
