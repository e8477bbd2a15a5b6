// What the game asks of the room service.
#include "platform/RoomClient.h"

#include "engine/core/Settings.h"
#include "platform/RoomLink.h"

namespace korvi::platform {
namespace {

// The setting may contain `{0}`, which stands for the server's own URL. The scheme then becomes
// that of a web socket: https turns into wss and http into ws, while wss stays as it is.
QUrl serviceAddress() {
    QUrl address(setting<QString>("online.roomService").replace("{0}", setting<QString>("server.url")));
    if (address.scheme().startsWith("http")) address.setScheme(address.scheme() == "https" ? "wss" : "ws");
    return address;
}

} // namespace

QString regionName(int region) {
    // The position is the region's code, so the order must stay: 5 gives "au", while 13 or -1
    // falls back to "none", at `noRegion`.
    static const QStringList names{"eu", "us", "asia", "jp", "none", "au", "usw", "sa", "cae", "kr", "in", "ru", "rue"};
    return names.value(region, names[noRegion]);
}

QString stateName(ClientState state) {
    // In the order of `ClientState`; a state added there needs its name at the same place here.
    static const QStringList names{"Disconnected", "Connecting", "Queued", "ConnectedToMaster",
                                   "InLobby",      "Joining",    "Joined", "Leaving"};
    return names.value(static_cast<int>(state));
}

RoomClient& roomService() { return engine().service<RoomClient>(); }

RoomClient::RoomClient() = default;
RoomClient::~RoomClient() = default;

void RoomClient::connect(const Login& login) {
    // A second call during a connection is ignored, and its login with it.
    if (state_ != ClientState::Disconnected) return;
    login_ = login;
    state_ = ClientState::Connecting;
    // The public limits are read here, so changing them later does not alter a greeting already
    // made.
    const Json greeting{{"op", "hello"},
                        {"userId", toJson(login.userId)},
                        {"token", toJson(login.sessionToken)},
                        {"version", toJson(login.gameVersion)},
                        {"region", login.region},
                        {"protocol", protocol},
                        {"sendRate", sendRate},
                        {"timeout", backgroundTimeout}};
    link_ = std::make_unique<RoomLink>(serviceAddress(), greeting, [this](Json frame) { enqueue(std::move(frame)); });
}

void RoomClient::disconnect() {
    if (state_ != ClientState::Disconnected) drop("Disconnected by this client");
}

// Counted in game time, as the pause itself is. A phone that truly sleeps says nothing either, and the service drops it
// after the same limit.
void RoomClient::suspend(bool suspended) {
    // Each call cancels the count under way: suspending twice starts the full time again, and
    // resuming calls it off.
    backgroundLimit_.stop();
    if (suspended)
        backgroundLimit_ = after(backgroundTimeout, [this] {
            // Checked again when the time is up, since the connection may have ended meanwhile.
            if (state_ != ClientState::Disconnected) drop("The game stayed in the background");
        });
}

int RoomClient::ping() const { return link_ ? link_->roundTrip() : 0; }

bool RoomClient::joinOrCreateRoom(const QString& name, const RoomOptions& options) {
    return requestRoom("joinOrCreate", name, options);
}

bool RoomClient::createRoom(const QString& name, const RoomOptions& options) {
    return requestRoom("create", name, options);
}

bool RoomClient::joinRandomRoom(const Json& properties) {
    return requestRoom("joinRandom", {}, {.properties = properties});
}

bool RoomClient::requestRoom(const char* operation, const QString& name, const RoomOptions& options) {
    if (state_ != ClientState::ConnectedToMaster && state_ != ClientState::InLobby) return false;
    // Set before the answer comes, so a second request is refused while this one is under way.
    state_ = ClientState::Joining;
    link_->send(
        {{"op", operation}, {"name", toJson(name)}, {"visible", options.visible}, {"properties", options.properties}});
    return true;
}

bool RoomClient::joinLobby() {
    // Unlike `requestRoom`, this leaves `state_` alone, so a second call straight afterwards is
    // sent as well.
    if (state_ != ClientState::ConnectedToMaster) return false;
    link_->send({{"op", "lobby"}});
    return true;
}

void RoomClient::leaveRoom() {
    if (state_ != ClientState::Joined && state_ != ClientState::Joining) return;
    // From here on `inRoom` is false, so `call` sends nothing more to the room being left.
    state_ = ClientState::Leaving;
    link_->send({{"op", "leave"}});
}

bool RoomClient::isMasterClient() const {
    // Follows from the order of arrival: with players A and B, A is the master client, and B
    // becomes it once A is off the list.
    return room_ && !room_->players.empty() && room_->players.front().userId == userId();
}

std::optional<RoomPlayer> RoomClient::otherPlayer() const {
    if (!room_) return std::nullopt;
    // Gives a copy of the earliest arrival with another account, so it stays valid when the list
    // changes.
    for (const RoomPlayer& player : room_->players)
        if (player.userId != userId()) return player;
    return std::nullopt;
}

void RoomClient::call(const RoomPlayer& target, const QString& name, const Json& arguments) {
    // Outside a room the call is dropped without notice. The target is named by its number in the
    // room, not by its account.
    if (inRoom()) link_->send({{"op", "call"}, {"to", target.number}, {"name", toJson(name)}, {"args", arguments}});
}

} // namespace korvi::platform
