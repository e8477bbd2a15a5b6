#pragma once

#include "backend/RoomData.h"
#include "social/FriendNotificationData.h"

#include <optional>

namespace korvi {

/// What the table scene leaves for the menu to do once the player is signed in again.
struct FriendsRoomManager {
    /// The friend room to join.
    static inline std::optional<RoomData> roomData;
    /// A push message to act on.
    static inline std::optional<FriendNotificationData> notificationData;
    /// The table was left for one of the two.
    static inline bool isOpenedThroughGameplayScene = false;
    /// It was this player's challenge that the friend accepted.
    static inline bool isHost = false;
    static inline bool openTournamentLeaderboard = false;
};

} // namespace korvi
