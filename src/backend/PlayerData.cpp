/*
 * Converts server user records into the player records used by the game, and derives level and
 * coin values from them.
 */
#include "backend/PlayerData.h"

#include "backend/CoinBook.h"
#include "backend/Extensions.h"
#include "backend/User.h"

#include <cmath>

namespace korvi {

// A port text that is not a number from 0 to 65535 becomes 0.
PlayerProfileData PlayerProfileData::fromUser(const User& user) {
    return {
        .playerServerId = user._id,
        .playerName = user.name,
        .uniqueID = user.userName,
        .email = user.email,
        .loginType = user.loginType,
        .experience = user.experience,
        .gamesPlayed = user.gamesPlayed,
        .gamesWon = user.gamesWon,
        .winStreak = user.winStreak,
        .bestWinStreak = user.bestWinStreak,
        .currentGold = CoinBook::coinsOf(user),
        .totalGold = user.totalGold,
        .imageUrl = user.imageUrl,
        .google_idToken = user.googleId,
        .fb_userID = user.facebookId,
        .gameServerIp = user.gameServerIp,
        .port = user.port.toUShort(),
        .bet = user.bet,
    };
}

PlayerData::PlayerData() {
    loginType = -1;
    language = "English";
    signInType = SignIn::GUEST;
}

PlayerData::PlayerData(const PlayerProfileData& profile) : PlayerProfileData(profile) {
    isLoggedIn = true;
    google_authCode.clear();
    socialID.clear();
    totalWinnings = 0;
}

PlayerData PlayerData::fromUser(const User& user) {
    PlayerData player(PlayerProfileData::fromUser(user));
    // The profile carries no cues, so they are copied separately.
    player.currentCue = user.currentCue;
    player.boughtCues = user.boughtCues;
    return player;
}

int PlayerData::GetPlayerLevelFromExp(int exp) {
    if (exp < 0) return 0;
    // Inverts the level formula: 0 gives (25 + 25) / 50 = 1, 49 gives 99 / 50 = 1, and 50 gives
    // (75 + 25) / 50 = 2. Multiplying by 100.0 keeps large values from overflowing an int.
    return static_cast<int>(std::sqrt(100.0 * exp + 625) + 25) / 50;
}

int PlayerData::coins() const { return KorviPool::Extensions::SaturateToInt(currentGold); }

} // namespace korvi
