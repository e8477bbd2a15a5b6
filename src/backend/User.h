#pragma once

#include "backend/ApiReply.h"

#include <vector>

namespace korvi {

/// The server's record of an account.
struct User {
    QString _id;
    QString email;
    QString deviceId;
    QString googleId;
    QString facebookId;
    QString userName;
    QString imageUrl;
    QString name;
    int experience = 0;
    int level = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
    int winStreak = 0;
    int currentGold = 0;
    int totalGold = 0;
    int bestWinStreak = 0;
    QString gameServerIp;
    QString port;
    int bet = 0;
    int currentCue = 0;
    int loginType = 0;
    std::vector<int> boughtCues;
    /// Only in the player's own record: the book of this run of the game and how much of its count the coins hold.
    QString coinBook;
    std::int64_t coinsApplied = 0;

    KORVI_FIELDS(_id, email, deviceId, googleId, facebookId, userName, imageUrl, name, experience, level, gamesPlayed,
                 gamesWon, winStreak, currentGold, totalGold, bestWinStreak, gameServerIp, port, bet, currentCue,
                 loginType, boughtCues, coinBook, coinsApplied)
};

using GetPlayerInfo = ApiReply<User>;

} // namespace korvi
