#pragma once

#include "engine/core/Json.h"

namespace korvi {

/// A friend or a search hit.
struct FriendData {
    QString _id;
    int experience = 0;
    QString email;
    QString name;
    QString imageUrl;
    QString userName;
    bool isChallenged = false; // by the signed-in player, and not yet answered
    QString region;
    int port = 0;
    KORVI_FIELDS(_id, experience, email, name, imageUrl, userName, isChallenged, region, port)
};

/// A challenge received, with its sender.
struct ChallengeData : FriendData {
    int themeIndex = 0;
    KORVI_FIELDS(_id, experience, email, name, imageUrl, userName, isChallenged, region, port, themeIndex)
};

struct ChallengeFriendData {
    bool alreadyChallenged = false; // the friend was first
    int bet = 0;
    QString challengerId;
    KORVI_FIELDS(alreadyChallenged, bet, challengerId)
};

} // namespace korvi
