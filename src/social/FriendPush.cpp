/*
 * Turns the text values of a push into typed records, one for the menu and one for the room. A
 * message is refused as a whole when one of its numbers is malformed or its theme is not in
 * themeDetail.
 */
#include "social/FriendPush.h"

#include "backend/GameMode.h"
#include "backend/Player.h"
#include "platform/RoomClient.h"
#include "screens/UIManager.h"

namespace korvi {
namespace {

// Tells an absent number from a malformed one: without the key the fallback is returned, while a
// value such as "abc" gives an empty optional. A push without "notificationType" therefore reads
// as -1, which equals none of the NotificationType values.
std::optional<int> numberAt(const PushData& data, const char* key, int fallback) {
    if (!data.contains(key)) return fallback;
    bool isNumber = false;
    const int number = data[key].toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<FriendPush> FriendPush::read(const PushData& data) {
    const auto theme = numberAt(data, "themeIndex", 0);
    const auto type = numberAt(data, "notificationType", -1);
    const auto region = numberAt(data, "cloudRegion", platform::noRegion);
    // A push without "themeIndex" is checked as theme 0.
    if (!theme || !type || !region || !UIManager::themeDetail.contains(*theme)) return std::nullopt;

    return FriendPush{
        .notification = {.playerName = data["name"],
                         .userName = data["userName"],
                         .imageUrl = data["imageUrl"],
                         .id = data["_id"],
                         .notificationType = *type,
                         .bet = *theme,
                         .roomId = data["roomId"]},
        .room = {.roomId = data["roomId"],
                 .mode = static_cast<int>(GAME_MODE::PLAY_WITH_FRIENDS),
                 .themeIndex = *theme,
                 .cloudRegion = *region,
                 .users = {Player::PlayerData().playerServerId, data["_id"]}},
    };
}

} // namespace korvi
