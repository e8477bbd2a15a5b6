#pragma once

#include "support/RawRoomClient.h"

namespace korvi::test {

/// A player of the room service, not a game: it takes the seat that a search has opened, goes through the handshake
/// and takes the first turn, reaches the table and then plays no more. Its connection stays up and answers the relay's
/// pings for as long as the test lets events run.
class SilentOpponent {
public:
    /// Signs in as a guest of its own.
    explicit SilentOpponent(LocalServer& server);

    /// False: it lets the other side break, and never says that it has reached the table.
    bool reachesTable = true;
    /// The guest's account.
    QString id;

    /// Joins the match that the other player's search for that theme is waiting in. Throws when there is none.
    void sitDown(int theme = 0);
    /// Says how much of its turn it has used, as the game does every 0.3 s while it aims.
    void sendClock(float time01) { client_.call("OnSendTime", Json::array({time01, true})); }
    /// Starts a shot, which it never stops.
    void startShot(const QString& shotText) { client_.call("StartSimulate", Json::array({toJson(shotText)})); }

private:
    void answer(const QString& name);

    LocalServer& server_;
    RawRoomClient client_;
};

} // namespace korvi::test
