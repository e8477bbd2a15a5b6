#pragma once

#include "engine/core/Json.h"

#include <QStringList>

namespace korvi {

/// The room that a match is played in, as matchmaking, a challenge reply or a push message gives it.
struct RoomData {
    QString roomId;
    int mode = 0; // a `GAME_MODE`
    int themeIndex = 0;
    int cloudRegion = 0;
    QStringList users; // server ids
    KORVI_FIELDS(roomId, mode, themeIndex, cloudRegion, users)
};

} // namespace korvi
