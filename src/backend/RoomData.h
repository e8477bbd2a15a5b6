#pragma once

#include "engine/core/Json.h"

#include <QStringList>

namespace korvi {

/// The room that a match is played in, as matchmaking, a challenge or a push message names it.
struct RoomData {
    QString roomId;
    /// A `GAME_MODE`.
    int mode = 0;
    int themeIndex = 0;
    int cloudRegion = 0;
    /// The players' server ids.
    QStringList users;

    KORVI_FIELDS(roomId, mode, themeIndex, cloudRegion, users)
};

struct TournamentMatchInfo {
    QString roomId;
    QStringList players;

    KORVI_FIELDS(roomId, players)
};

} // namespace korvi
