#pragma once

#include "engine/core/Json.h"
#include "engine/core/Owner.h"

#include <deque>

namespace korvi::platform {

class RoomLink;

/// The region code that leaves the choice to the service.
inline constexpr int noRegion = 4;
/// "eu", "us", "asia" and so on; "none" for a code that names no region.
QString regionName(int region);

/// `Queued`: the service has been reached, but has not yet admitted this client.
enum class ClientState { Disconnected, Connecting, Queued, ConnectedToMaster, InLobby, Joining, Joined, Leaving };
QString stateName(ClientState state);

struct RoomPlayer {
    /// Counts the arrivals in the room, from 1.
    int number = 0;
    /// The account's id, which the service has checked.
    QString userId;
    KORVI_FIELDS(number, userId)
};

struct RoomOptions {
    /// Listed in the lobby, and open to a random join.
    bool visible = true;
    Json properties = Json::object();
};

struct RoomInfo {
    QString name;
    Json properties = Json::object();
    int maxPlayers = 0;
    /// In order of arrival; the first is the master client.
    std::vector<RoomPlayer> players;
    KORVI_FIELDS(name, properties, maxPlayers, players)
};

/// The client of the room service (docs/rooms.md): two players meet in a named room and call each other, reliably
/// and in order. What the service says takes effect at the start of a frame.
class RoomClient : public Owner {
public:
    struct Login {
        QString userId;
        QString sessionToken;
        QString gameVersion;
        int region = noRegion;
    };
    /// While one of these lives, whatever arrives waits its turn. A lost connection waits too.
    using DeliveryHold = std::shared_ptr<const void>;

    RoomClient();
    ~RoomClient() override;

    // Told to the service at the next connection. The relay has one transport and forwards every call at once.
    int protocol = 0;
    int sendRate = 20; // per second
    /// Seconds for which the service keeps a silent client, and this one keeps its connection in the background.
    int backgroundTimeout = 60;

    void connect(const Login& login);
    void disconnect();
    /// While the game is in the background. One that stays there for `backgroundTimeout` gives up its connection,
    /// and with it its seat in a room: the player can no more play than say that they have left.
    void suspend(bool suspended);
    ClientState state() const { return state_; }
    bool isConnected() const { return state_ > ClientState::Queued; }
    const QString& userId() const { return login_.userId; }
    /// `noRegion` until connected.
    int region() const { return region_; }
    /// The last round trip, in milliseconds.
    int ping() const;

    // Each gives false when the request cannot be sent: not connected, or not yet out of the last room.
    bool joinOrCreateRoom(const QString& name, const RoomOptions& options);
    bool createRoom(const QString& name, const RoomOptions& options);
    bool joinRandomRoom(const Json& properties);
    bool joinLobby();
    /// Also calls off a join that is under way. Nothing from that room is delivered afterwards.
    void leaveRoom();

    bool inRoom() const { return state_ == ClientState::Joined; }
    /// Empty outside a room.
    const std::optional<RoomInfo>& room() const { return room_; }
    QString roomName() const { return room_ ? room_->name : QString(); }
    bool isMasterClient() const;
    std::optional<RoomPlayer> otherPlayer() const;
    /// The visible rooms, as they were when the lobby was joined.
    const std::vector<RoomInfo>& lobbyRooms() const { return lobbyRooms_; }

    /// Sends a remote call to that player of the room.
    void call(const RoomPlayer& target, const QString& name, const Json& arguments);
    DeliveryHold holdDelivery();

    Event<> onConnected;
    Event<> onConnectedToMaster;
    /// With the cause. `onDisconnected` follows both.
    Event<QString> onFailedToConnect;
    Event<QString> onConnectionLost;
    Event<> onDisconnected;
    Event<> onJoinedLobby;
    /// `onJoinedRoom` follows.
    Event<> onCreatedRoom;
    Event<> onJoinedRoom;
    /// Not raised when the room is lost with the connection.
    Event<> onLeftRoom;
    Event<QString> onJoinRoomFailed;
    Event<QString> onCreateRoomFailed;
    Event<QString> onRandomJoinFailed;
    Event<RoomPlayer> onPlayerEntered;
    Event<RoomPlayer> onPlayerLeft;
    Event<RoomPlayer> onMasterClientSwitched;
    /// The sender, the call's name and its arguments, none of them checked.
    Event<RoomPlayer, QString, Json> onCall;

private:
    bool requestRoom(const char* operation, const QString& name, const RoomOptions& options);
    void enqueue(Json frame);
    void deliver();
    void apply(const Json& frame);
    void applyInRoom(const QString& event, const Json& frame);
    void enter(const Json& frame);
    void refuse(const Json& frame);
    void seeOff(const RoomPlayer& player);
    void drop(const QString& cause);

    std::unique_ptr<RoomLink> link_;
    RoutineHandle backgroundLimit_;
    std::deque<Json> inbox_;
    std::weak_ptr<const void> hold_;
    Login login_;
    ClientState state_ = ClientState::Disconnected;
    int region_ = noRegion;
    std::optional<RoomInfo> room_;
    std::vector<RoomInfo> lobbyRooms_;
};

RoomClient& roomService();

} // namespace korvi::platform
