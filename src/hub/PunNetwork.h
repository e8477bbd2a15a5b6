/*
 * Joins the room service to the match: calls from the game go out through SendRemoteMessage() to
 * opponentPlayer, and messages from that player come in through receive(), which picks a method by
 * the message's name. The methods it picks either act on the handshake here or hand the call to
 * the messenger. opponentPlayer is the shared gate for both directions, and leaving the room or
 * losing the connection clears it.
 */
#pragma once

#include "hub/NetworkEngine.h"
#include "hub/OctaroPoolNetworkMessenger.h"
#include "platform/RoomClient.h"

namespace korvi {

/// The match engine over the room service: the connection, the rooms, the handshake and the match messages.
class PunNetwork : public NetworkEngine, public OctaroPoolMessenger {
public:
    static constexpr const char* gameVersion = "0.01";

    static Json getRoomProperties(int themeIndex, bool isTounamentMatch, bool isPrivateMatch);
    /// The table theme of the room that this device is in; empty outside a room.
    static std::optional<int> roomTheme();
    /// Takes effect at the next start.
    static void OnMultiplayerProtocolFetched(int androidProtocol);

    void Inicialize() override;
    void Connect(int region) override;
    void Disconnect() override;

    void CreateRoom(int themeIndex, bool isTounamentMatch, bool isPrivateMatch) override;
    void RandomMatchmakingWithFilters(int themeIndex, int prize) override;
    void LeftRoom() override;
    void Resset() override { LeftRoom(); }
    bool ChackIsFriend(const QString& id) override;
    void StartUpdatePlayers() override { start(updatePlayers()); }
    std::optional<PlayerProfiles> LoadPlayers() override;

    void SendRemoteMessage(const QString& message, const RemoteArguments& args = {}) override;
    void OnGoToPLayWithPlayer(const PlayerProfilePtr& player) override;
    void RequestRematch(const PlayerProfilePtr& player) override;

    // receive() decodes arguments against the parameter lists of the methods below, so these lists
    // are the wire format: a changed parameter has to change on the sending side too.
    void OnOpponenReadToPlay(const QString& playerData, bool is3DGraphicMode) override;
    void OnOpponenStartToPlay(int turnId) override;
    void OnRequestRematch(const QString& playerData, bool is3DGraphicMode) override;
    void OnSendTime(float time01, bool timerSoundCanPlay) override { messenger->OnSendTime(time01, timerSoundCanPlay); }
    void OnSendCueControl(float yaw, float pitch, Vec2 tipOffset, float pullBackZ, float force) override;
    void StartSimulate(const QString& text) override { messenger->StartSimulate(text); }
    void EndSimulate(const QString& text) override { messenger->EndSimulate(text); }
    // A repeated message restarts the wait instead of adding a second one.
    void OnOpponenInGameScene() override { restart(seating_, seatOpponent()); }
    void OnOpponentForceGoHome() override { messenger->OnOpponentForceGoHome(); }

private:
    void onCreate() override;
    void onEnable() override;
    void onPause(bool paused) override;
    void listenToRoomService();
    void forgetRoom();
    Routine updatePlayers();

    void OnPLayerJoinOrCreatedRoom();
    void sendProfile(const QString& message, const PlayerProfilePtr& profile);
    PlayerProfilePtr readProfile(const QString& text);
    // Uses the adapter and its menu unchecked, so callers make sure of both first.
    void startWithTurn(int turnId);
    Routine seatOpponent();
    void receive(const platform::RoomPlayer& sender, const QString& message, const Json& arguments);

    /// The one player whom messages go to and are taken from.
    std::optional<platform::RoomPlayer> opponentPlayer;
    // Null until Inicialize() has run.
    Handle<OctaroPoolNetworkMessenger> messenger;
    // The table at which a rematch request was last accepted; further requests at that same table
    // are ignored.
    Handle<BallPool::GameManager> rematchAskedAt_;
    RoutineHandle seating_;
    // Set once the master client has sent its ready message. OnOpponenStartToPlay() is ignored
    // without it.
    bool hasSentReady_ = false;
};

} // namespace korvi
