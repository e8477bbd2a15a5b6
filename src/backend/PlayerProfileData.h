#pragma once

#include <QString>

#include <cstdint>

namespace korvi {

struct User;

/// The ways to sign in; LEADERBOARD is the device's games-service account. The value 0 names none.
enum class SignIn { FACEBOOK = 1, GOOGLE, GUEST, APPLE, EMAIL, LEADERBOARD };
/// The accounts that can be linked, numbered as in `SignIn`.
enum class LinkType { FACEBOOK = 1, GOOGLE };

/// A player's profile, as a sign-in fills it.
struct PlayerProfileData {
    static PlayerProfileData fromUser(const User& user);

    QString playerServerId;
    QString playerName;
    /// The unique user name.
    QString uniqueID;
    QString email;
    /// The server's `SignIn` kind.
    int loginType = 0;
    int experience = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
    int winStreak = 0;
    int bestWinStreak = 0;
    std::int64_t currentGold = 0;
    /// All coins ever won.
    std::int64_t totalGold = 0;
    QString imageString;
    bool isLoggedIn = false;
    QString language;
    QString imageUrl;
    /// The Google user id, despite the name.
    QString google_idToken;
    QString google_authCode;
    QString fb_userID;
    /// The provider's or the device's id that signs in.
    QString socialID;
    SignIn signInType{};
    QString gameServerIp;
    std::uint16_t port = 0;
    int bet = 0;
    int totalWinnings = 0;
};

} // namespace korvi
