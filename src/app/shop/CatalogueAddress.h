#pragma once

#include "backend/Constants.h"
#include "engine/core/Settings.h"

namespace korvi {

/// The address in that setting. A bare path is one on the game's server.
inline QString catalogueAddress(const QString& settingName) {
    const auto address = setting<QString>(settingName);
    return address.startsWith('/') ? Constants::POOL_API_BASE_URL() + address : address;
}

} // namespace korvi
