#pragma once

#include "hub/NetworkGameAdapter.h"

namespace korvi {

enum class PlayMode;

/// Sets up eight-ball matches.
class OctaroPoolNetworkGameAdapter : public NetworkGameAdapter {
public:
    /// The table is drawn in 3D.
    static inline bool is3DGraphics = false;
    /// The online opponent draws it the same way; only then are cue and table looks exchanged.
    static inline bool isSameGraphicsMode = false;

    explicit OctaroPoolNetworkGameAdapter(Handle<UIManager> menu) : menu_(std::move(menu)) {}

    Handle<UIManager> homeMenuManager() const override { return menu_; }
    void SetTurn(int turnId) override;
    void OnMainPlayerLoaded(const Contestant& player, int prize) override;
    void OnUpdateMainPlayerName(const QString& name) override;
    void OnUpdatePrize(int prize) override;
    void GoToReplay() override;
    void GoToReplayFromSharedData() override;
    void OnGoToPlayWithAI(const Contestant& computer) override;
    void OnGoToPlayHotSeatMode(const Contestant& secondPlayer) override;
    void OnGoToPlayWithAI(const PlayerProfile& computer) override;
    void OnGoToPLayWithPlayer(const PlayerProfilePtr& player) override;
    void RequestForRematch() override;

private:
    /// False while the local player has no seat.
    static bool setUpMatch(PlayMode mode, const Contestant& opponent);

    Handle<UIManager> menu_;
};

} // namespace korvi
