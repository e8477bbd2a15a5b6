#pragma once

#include "hub/PlayerProfile.h"

namespace korvi {

/// A match room as the link reports it, and one entry of the room list.
struct Room {
    /// Gives every listed profile the room's number.
    Room(int number, int stake, PlayerProfiles seated)
        : id(number), prize(stake), mainPlayer(seated.empty() ? nullptr : seated.front()), players(std::move(seated)) {
        for (const PlayerProfilePtr& player : players) player->roomId = id;
    }

    int id;
    int prize;
    /// The first player; null in an empty room.
    PlayerProfilePtr mainPlayer;
    PlayerProfiles players;
};

} // namespace korvi
