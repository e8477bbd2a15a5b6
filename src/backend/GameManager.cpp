#include "backend/GameManager.h"

#include "engine/core/Settings.h"

namespace korvi::KorviPool::Pool {

QString GameManager::MATCH_SERVER_URL() { return setting<QString>("server.url"); }

void GameManager::onCreate() {
    if (!claimInstance()) return;
    Log::setEnabled(false);
    display().neverSleep = false;
    IsTouchScreen = true;
}

void GameManager::onEnable() {}

void GameManager::onStart() {}

} // namespace korvi::KorviPool::Pool
