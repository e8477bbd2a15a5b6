#pragma once

#include <QString>

namespace korvi {

/// The values of a push's "notificationType".
namespace NotificationType {
inline constexpr int Challenged = 0;
inline constexpr int ChallengeAccepted = 1;
inline constexpr int SignedInElsewhere = 5;
inline constexpr int TournamentEnded = 6;
} // namespace NotificationType

/// One push message, as it is handed to the menu.
struct FriendNotificationData {
    QString playerName;
    QString userName;
    QString imageUrl;
    QString id; // of the sender
    int notificationType = -1;
    int bet = 0; // the table theme
    QString roomId;
};

} // namespace korvi
