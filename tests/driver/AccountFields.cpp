#include "backend/Player.h"
#include "backend/WebService.h"
#include "driver/Driver.h"
#include "platform/RoomClient.h"

namespace korvi::driver {
namespace {

const LookFields accountFields([](Driver&, Json& reply) {
    const PlayerData& player = Player::PlayerData();
    reply["coins"] = player.currentGold;
    reply["playerId"] = toJson(player.playerServerId);
    reply["picture"] = toJson(player.playerTexture.url());
});

/// The session's token, and the account under which the room service knows this device.
const Command session("session", [](Driver&, const Json&, Json& reply) {
    const platform::RoomClient& rooms = platform::roomService();
    reply["token"] = toJson(WebService::sessionToken);
    reply["roomUserId"] = toJson(rooms.isConnected() ? rooms.userId() : QString());
});

} // namespace
} // namespace korvi::driver
