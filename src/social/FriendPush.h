#pragma once

#include "backend/FirebaseHandler.h"
#include "social/FriendsRoomManager.h"

namespace korvi {

/// A push message as the menu and the table both read it.
struct FriendPush {
    FriendNotificationData notification;
    /// The room that the message names, for this player and the sender.
    RoomData room;

    /// A missing key takes its default. Empty when a number is none, or the theme is unknown.
    static std::optional<FriendPush> read(const PushData& data);
};

} // namespace korvi
