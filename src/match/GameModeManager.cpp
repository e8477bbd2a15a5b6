/*
 * The choice is kept in a static flag that GameUIController::onCreate reads.
 */
#include "match/GameModeManager.h"

#include "hub/OctaroPoolNetworkGameAdapter.h"

namespace korvi {

void GameModeManager::SetGameMode(int modeId) { OctaroPoolNetworkGameAdapter::is3DGraphics = modeId == 0; }

} // namespace korvi
