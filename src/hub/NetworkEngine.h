#pragma once

#include "engine/scene/Component.h"
#include "hub/Room.h"

#include <variant>

namespace korvi {

class NetworkGameAdapter;

enum class NetworkState {
    Disconnected,
    Connected,
    FiledToConnect,
    /// Also after a disconnection that was asked for. No `LeftRoom` comes with it.
    LostConnection,
    CreatedRoom,
    JoinedToRoom,
    LeftRoom,
    RoomCreateFailed,
    JoinRoomFailed,
    OpponentReadToPlay,
    Rematch,
    /// `LeftRoom` follows.
    OtherPlayerLeftRoom,
};

using RemoteArgument = std::variant<bool, int, float, QString, Vec2, Vec3>;
using RemoteArguments = std::vector<RemoteArgument>;

/// The one way to the opponent's device. Lasts the whole run; reach it through `NetworkManager::network()`.
class NetworkEngine : public Component {
public:
    /// Every change of `state`, a change to the same value too.
    Event<NetworkState> OnNetwork;
    /// True, with the room, once the opponent's profile is known; false when a random join failed.
    Event<bool, std::optional<Room>> onJoinRoom;
    /// This side created a room, or has learnt who its opponent is.
    Event<> onPlayerJoinOrCreatedRoom;

    std::shared_ptr<NetworkGameAdapter> adapter;
    int sendRate = 0; // per second
    /// The opponent's device has finished the last shot, or has reached the table.
    bool opponenWaitingForYourTurn = false;
    int curPrize = 0;
    /// A region code of the room service; 4 leaves the choice to it.
    int cloudRegion = 4;
    NetworkState state = NetworkState::Disconnected;

    void SetAdapter(std::shared_ptr<NetworkGameAdapter> gameAdapter) { adapter = std::move(gameAdapter); }
    void CallNetworkState(NetworkState newState);
    static bool reachable();
    /// Connects now, and again every few seconds whenever the connection is down; false stops that.
    void TryConnect(bool connect);
    /// `TryConnect(true)` has never been called.
    bool isConnectRoutineStopped() const { return !hasTriedToConnect_; }
    /// A shot starts on this device, whoever plays it.
    void OnMadeTurn() { opponenWaitingForYourTurn = false; }
    /// The opponent is gone, whether the service saw it leave or it fell silent: this side leaves the room too,
    /// and `LeftRoom` follows once it is out.
    void OpponentLeftRoom() {
        LeftRoom();
        CallNetworkState(NetworkState::OtherPlayerLeftRoom);
    }

    virtual void Inicialize() { opponenWaitingForYourTurn = false; }
    virtual void Disable() { OnNetwork.clear(); }
    virtual void Connect(int region) = 0;
    virtual void Disconnect() = 0;

    virtual void CreateRoom(int themeIndex, bool isTounamentMatch, bool isPrivateMatch) = 0;
    virtual void RandomMatchmakingWithFilters(int themeIndex, int prize) = 0;
    virtual void LeftRoom() = 0;
    virtual void Resset() = 0;
    virtual bool ChackIsFriend(const QString& id) = 0;
    virtual void StartUpdatePlayers() = 0;
    /// Empty when the engine has no list at all.
    virtual std::optional<PlayerProfiles> LoadPlayers() = 0;

    /// To the opponent only, and to nobody without one: `SendRemoteMessage("OnSendTime", {playTime, false})`.
    virtual void SendRemoteMessage(const QString& message, const RemoteArguments& args = {}) = 0;
    virtual void OnGoToPLayWithPlayer(const PlayerProfilePtr& player) = 0;
    virtual void RequestRematch(const PlayerProfilePtr& player) = 0;

    // The receivers of the messages of the same names.
    virtual void OnOpponenReadToPlay(const QString& playerData, bool is3DGraphicMode) = 0;
    virtual void OnOpponenStartToPlay(int turnId) = 0;
    virtual void OnRequestRematch(const QString& playerData, bool is3DGraphicMode) = 0;
    virtual void OnSendTime(float time01, bool timerSoundCanPlay) = 0;
    virtual void StartSimulate(const QString& text) = 0;
    virtual void EndSimulate(const QString& text) = 0;
    virtual void OnOpponenWaitingForYourTurn() { opponenWaitingForYourTurn = true; }
    virtual void OnOpponenInGameScene() = 0;
    virtual void OnOpponentForceGoHome() = 0;

protected:
    void onCreate() override { object().keepAcrossScenes(); }
    void onEnable() override { watchReachability(); }
    void onStart() override { watchReachability(); }
    void onDisable() override { reachability_.cancel(); }

private:
    void watchReachability();
    void OnInternetStateChange();
    Routine keepConnected();

    RoutineHandle reconnection_;
    Subscription reachability_;
    bool hasTriedToConnect_ = false;
};

} // namespace korvi
