#pragma once

#include "hub/LocalNetwork.h"

namespace korvi {

/// A sample engine: its lobby is made up, and the computer plays for whoever is chosen from it. The numbers that it
/// logs trace the order in which the game calls an engine.
class NetworkExample : public LocalNetwork {
public:
    void Inicialize() override { Log::error("1"); }
    void Disconnect() override { Log::error("2"); }
    void Connect(int region) override;
    void CreateRoom(int, bool, bool) override { Log::error("4"); }
    void LeftRoom() override { Log::error("5"); }
    void Resset() override { Log::error("6"); }
    void OnOpponenReadToPlay(const QString&, bool) override { Log::error("7"); }
    void OnOpponenStartToPlay(int) override { Log::error("8"); }
    void OnGoToPLayWithPlayer(const PlayerProfilePtr& player) override;
    std::optional<PlayerProfiles> LoadPlayers() override;

private:
    void onUpdate() override;

    NetworkState oldState = NetworkState::Disconnected;
};

} // namespace korvi
