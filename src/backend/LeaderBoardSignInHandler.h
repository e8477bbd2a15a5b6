#pragma once

#include "engine/scene/Component.h"

namespace korvi {

struct LeaderBoardLoginData {
    QByteArray imageData;
    QString userName;
    QString leaderBoardID;

    QString text() const { return QString("UserName = %1 leaderboardId= %2").arg(userName, leaderBoardID); }
};

/// Signs in with the device's games-service account.
class LeaderBoardSignInHandler : public Component {
public:
    Event<bool, LeaderBoardLoginData> onLeaderBoardLogin;

    void Login();
    /// The account belongs to the device, so it stays signed in.
    void Logout() {}

private:
    void report(bool authenticated);
};

} // namespace korvi
