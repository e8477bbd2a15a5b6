/*
 * Gives the match calls of the engine interface bodies that do nothing, so that a subclass
 * overrides just those it needs. Connecting raises no event and leaves `state` alone, so a
 * subclass that wants to appear connected has to report that itself.
 */
#pragma once

#include "hub/NetworkEngine.h"

namespace korvi {

/// A match engine for a game without a network: nothing is sent, and nobody is found.
class LocalNetwork : public NetworkEngine {
public:
    void Connect(int) override {}
    void Disconnect() override {}
    void CreateRoom(int, bool, bool) override {}
    // Unlike its neighbours this call throws, so a subclass must override it before the game may
    // ask for a random match.
    void RandomMatchmakingWithFilters(int, int) override { throw std::logic_error("This engine has no matchmaking"); }
    void LeftRoom() override {}
    void Resset() override {}
    bool ChackIsFriend(const QString&) override { return false; }
    void StartUpdatePlayers() override {}
    // Means that there is no list, which differs from an empty list of players.
    std::optional<PlayerProfiles> LoadPlayers() override { return std::nullopt; }

    void SendRemoteMessage(const QString&, const RemoteArguments& = {}) override {}
    void OnGoToPLayWithPlayer(const PlayerProfilePtr&) override {}
    void RequestRematch(const PlayerProfilePtr&) override {}

    void OnOpponenReadToPlay(const QString&, bool) override {}
    void OnOpponenStartToPlay(int) override {}
    void OnRequestRematch(const QString&, bool) override {}
    void OnSendTime(float, bool) override {}
    void StartSimulate(const QString&) override {}
    void EndSimulate(const QString&) override {}
    void OnOpponenInGameScene() override {}
    void OnOpponentForceGoHome() override {}
};

} // namespace korvi
