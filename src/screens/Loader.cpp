/*
 * Loads the next scene in the background while the bar follows the elapsed time, not the progress
 * of the load.
 */
#include "screens/Loader.h"

namespace korvi {
namespace {

constexpr float splashSeconds = 2;

} // namespace

void Loader::onStart() {
    loadFillImage.setFill(0);
    LoadGameScene();
}

void Loader::LoadGameScene() { restart(loadSceneCoroutine, LoadGameSceneCoroutine(splashSeconds)); }

Routine Loader::LoadGameSceneCoroutine(float loadTime) {
    const auto load = scenes().loadInBackground(gameSceneName);
    for (float elapsed = 0; !load->done();) {
        loadFillImage.setFill(elapsed / loadTime);
        elapsed += time().delta();
        // A scene that is ready early waits until loadTime has passed; after 1 of 2 seconds the
        // bar is half full.
        if (load->ready() && elapsed > loadTime) load->activate();
        co_await nextFrame();
    }
}

} // namespace korvi
