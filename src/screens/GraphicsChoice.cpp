/*
 * Ties two toggles to one stored mode: choose saves it, applies it and redraws both toggles from
 * the mode then in force.
 */
#include "screens/GraphicsChoice.h"

#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "match/GameModeManager.h"
#include "platform/Preferences.h"

namespace korvi {
namespace {

constexpr const char* storedMode = "GraphicsMode";
constexpr int mode3D = 0;
constexpr int mode2D = 1;

} // namespace

GraphicsChoice::GraphicsChoice() {
    // With nothing stored, the mode already in force stays.
    if (platform::preferences().has(storedMode))
        GameModeManager::SetGameMode(platform::preferences().getInt(storedMode));
    // Done before listening, so that setting the toggles here cannot reach choose and store a mode
    // nobody picked.
    showChoice();
    listen(flat.onToggled, [this] { choose(mode2D); });
    listen(spatial.onToggled, [this] { choose(mode3D); });
}

void GraphicsChoice::choose(int modeId) {
    platform::preferences().setInt(storedMode, modeId);
    GameModeManager::SetGameMode(modeId);
    showChoice();
}

void GraphicsChoice::showChoice() {
    flat.setOn(!OctaroPoolNetworkGameAdapter::is3DGraphics);
    spatial.setOn(OctaroPoolNetworkGameAdapter::is3DGraphics);
}

} // namespace korvi
