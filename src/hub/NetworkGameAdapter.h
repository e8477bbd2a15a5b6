#pragma once

#include "engine/core/Handle.h"
#include "hub/PlayerProfile.h"

namespace korvi {

class UIManager;

/// The seam between the menu and the match link on one side and a pool game on the other: it seats the two players
/// and sets the play mode and the stake before the table loads.
class NetworkGameAdapter {
public:
    /// Who takes a seat.
    struct Contestant {
        QString name;
        int coins = 0;
        Texture avatar = {};
        QString avatarURL = {};
        int cue = 0;
        int xplevel = 0;
        int theme = 0;

        static Contestant of(const PlayerProfile& profile);
    };

    virtual ~NetworkGameAdapter() = default;

    /// Absent outside the menu scene.
    virtual Handle<UIManager> homeMenuManager() const = 0;
    virtual void SetTurn(int turnId) = 0;
    /// Seats the local player afresh. The match operations do nothing before it.
    virtual void OnMainPlayerLoaded(const Contestant& player, int prize) = 0;
    virtual void OnUpdateMainPlayerName(const QString& name) = 0;
    virtual void OnUpdatePrize(int prize) = 0;

    // Each of these opens the table.
    virtual void GoToReplay() = 0;
    virtual void GoToReplayFromSharedData() = 0;
    virtual void OnGoToPlayWithAI(const Contestant& computer) = 0;
    virtual void OnGoToPlayHotSeatMode(const Contestant& secondPlayer) = 0;
    /// For the computer player who took an empty seat; the match is played on its theme.
    virtual void OnGoToPlayWithAI(const PlayerProfile& computer) = 0;

    /// The handshake opens the table later.
    virtual void OnGoToPLayWithPlayer(const PlayerProfilePtr& player) = 0;
    virtual void RequestForRematch() = 0;
};

} // namespace korvi
