/*
 * Builds a profile from loaded data and applies later changes to its coins, name and picture.
 */
#include "hub/PlayerProfile.h"

#include "backend/Extensions.h"
#include "hub/NetworkManager.h"
#include "hub/SocialEngine.h"

namespace korvi {

PlayerProfile::PlayerProfile(const PlayerProfileDataInfo& info)
    : id(info.id), isMain(info.isMain), image(info.image), imageURL(info.imageURL), imageName(info.imageName),
      isFriend(info.isFriend), isPrivate(info.isPriavte), isTournament(info.isTournament), userName(info.userName),
      coins(info.coins), cue(info.cue), levelXp(info.levelxp), theme(info.theme), prize(info.prize), state(info.state) {
}

// The coins must cover both stakes: 100 coins with an own stake of 50 fail against a main player's
// 200.
bool PlayerProfile::canPlayOnLine() const { return coins >= prize && coins >= NetworkManager::mainPlayerPrize(); }

void PlayerProfile::UpdateCoins(std::int64_t newCoins) {
    // The main player's stake is the floor: at 100, a balance of 30 becomes 100.
    coins = std::max(KorviPool::Extensions::SaturateToInt(newCoins), NetworkManager::mainPlayerPrize());
}

void PlayerProfile::UpdateName(const QString& newUserName) {
    if (newUserName.isEmpty()) return;
    userName = newUserName;
    // Saved as the main player's name, whichever profile this is.
    NetworkManager::social().SaveMainPlayerName(userName);
}

void PlayerProfile::SetImage(const Texture& newImage, const std::optional<QString>& imageUrl) {
    if (newImage) image = newImage;
    // No address keeps the old one; an empty one clears it.
    if (imageUrl) imageURL = *imageUrl;
}

} // namespace korvi
