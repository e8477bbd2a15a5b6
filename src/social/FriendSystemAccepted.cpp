// Challenges of this player that a friend has accepted. The friend waits in the room for a while; for as long, the
// room is offered again, also after the notice of the acceptance has gone or in another scene.
#include "backend/Player.h"
#include "engine/core/Settings.h"
#include "social/FriendPush.h"
#include "social/FriendSystem.h"

namespace korvi {

const RoomData* FriendSystem::acceptedRoom(const QString& friendId) const {
    const auto accepted = acceptedRooms.find(friendId);
    return accepted == acceptedRooms.end() ? nullptr : &accepted->second.room;
}

void FriendSystem::forgetAcceptedRoom(const QString& roomId) {
    bool changed = false;
    for (auto entry = acceptedRooms.begin(); entry != acceptedRooms.end();) {
        if (entry->second.room.roomId != roomId) {
            ++entry;
            continue;
        }
        entry->second.expiry.stop();
        entry = acceptedRooms.erase(entry);
        changed = true;
    }
    if (changed) onAcceptedRoomsChanged.raise();
}

void FriendSystem::keepAcceptedRoom(const PushData& data, bool inAppMessage) {
    const auto push = FriendPush::read(data);
    // A message that opened the game leads to the room at once; after a logout the pushes are someone else's.
    if (!push || push->notification.notificationType != NotificationType::ChallengeAccepted || !inAppMessage ||
        !Player::PlayerData().isLoggedIn)
        return;
    const QString friendId = push->notification.id;
    AcceptedRoom& accepted = acceptedRooms[friendId];
    accepted.expiry.stop(); // the friend has accepted anew
    accepted.room = push->room;
    accepted.expiry = after(setting<double>("online.friendWaitTime"),
                            [this, roomId = push->room.roomId] { forgetAcceptedRoom(roomId); });
    onAcceptedRoomsChanged.raise();
}

} // namespace korvi
