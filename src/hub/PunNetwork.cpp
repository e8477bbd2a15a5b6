// The connection and the rooms.
#include "hub/PunNetwork.h"

#include "backend/Constants.h"
#include "backend/Player.h"
#include "backend/WebService.h"
#include "engine/core/Settings.h"
#include "hub/NetworkManager.h"
#include "hub/PunCallbacks.h"
#include "hub/SocialEngine.h"
#include "platform/Preferences.h"

namespace korvi {
namespace {

using platform::ClientState;
using platform::roomService;

constexpr int updatesPerSecond = 10;
// Keeps the low byte, both when the setting is stored and when it is read back: 257 becomes 1 and
// -1 becomes 255.
constexpr int protocolBits = 0xff;
constexpr int listedPlayerCount = 50;
constexpr const char* themeProperty = "ThemeType";

} // namespace

void PunNetwork::onCreate() {
    NetworkEngine::onCreate();
    sendRate = updatesPerSecond;
    roomService().sendRate = sendRate;
    const int protocol = platform::preferences().getInt(Constants::POOL_MULTIPLAYER_PROTOCOL) & protocolBits;
    // The exchange stores the new protocol and hands back the previous one, so the change is
    // logged only when the two differ.
    if (std::exchange(roomService().protocol, protocol) != protocol)
        Log::info(QString("Connection protocol changed to %1").arg(protocol));
    Log::info(QString("Connection protocol in use: %1").arg(roomService().protocol));
    roomService().backgroundTimeout = setting<int>("online.backgroundTimeout");
    listenToRoomService();
    object().add<WebService>();
    // A second PunCallbacks would listen to the same events and handle each one twice, so one that
    // is already on the object is kept.
    if (!object().get<PunCallbacks>()) object().add<PunCallbacks>();
}

// A suspended game cannot answer for its seat, so the service is told when it goes to the background.
void PunNetwork::onPause(bool paused) { roomService().suspend(paused); }

void PunNetwork::onEnable() {
    NetworkEngine::onEnable();
    listen(onPlayerJoinOrCreatedRoom, &PunNetwork::OnPLayerJoinOrCreatedRoom);
}

// Further calls keep the first messenger. receive() and the overrides that forward to the
// messenger use it without a check, so this has to run before match traffic starts.
void PunNetwork::Inicialize() {
    if (!messenger) messenger = object().add<OctaroPoolNetworkMessenger>();
}

void PunNetwork::OnMultiplayerProtocolFetched(int androidProtocol) {
    const int protocol = androidProtocol & protocolBits;
    platform::preferences().setInt(Constants::POOL_MULTIPLAYER_PROTOCOL, protocol);
    Log::info(QString("%1 key set to : %2").arg(Constants::POOL_MULTIPLAYER_PROTOCOL).arg(protocol));
}

void PunNetwork::listenToRoomService() {
    platform::RoomClient& service = roomService();
    listen(service.onConnected, [this] { CallNetworkState(NetworkState::Connected); });
    listen(service.onFailedToConnect, [this] { CallNetworkState(NetworkState::FiledToConnect); });
    listen(service.onConnectionLost, [this] {
        // The room is forgotten before the state is announced, so listeners don't find the old
        // opponent or prize. Leaving a room keeps the same order.
        forgetRoom();
        CallNetworkState(NetworkState::LostConnection);
    });
    listen(service.onConnectedToMaster,
           [] { Log::info("Master Connected to region " + platform::regionName(roomService().region())); });
    listen(service.onCreatedRoom, [this] {
        Log::info("Room created");
        CallNetworkState(NetworkState::CreatedRoom);
    });
    listen(service.onLeftRoom, [this] {
        forgetRoom();
        CallNetworkState(NetworkState::LeftRoom);
    });
    listen(service.onPlayerEntered, [this](const platform::RoomPlayer& player) {
        Log::info(QString("Player %1 entered the room: %2").arg(player.number).arg(player.userId));
        // The first player to enter takes the seat; a later one does not replace them until
        // forgetRoom() has emptied it.
        if (!opponentPlayer) opponentPlayer = player;
    });
    listen(service.onMasterClientSwitched,
           [](const platform::RoomPlayer& master) { Log::info("The room's master is now " + master.userId); });
    listen(service.onPlayerLeft, [this] { OpponentLeftRoom(); });
    listen(service.onCall, &PunNetwork::receive);
}

// Ends what belongs to one room. Without an opponent, messages are neither sent nor taken;
// clearing hasSentReady_ lets this device send its ready message in the next room; and stopping
// the routine keeps a wait from the old match from seating someone in a new one. rematchAskedAt_
// stays, since it belongs to a table and not to a room.
void PunNetwork::forgetRoom() {
    opponentPlayer.reset();
    curPrize = 0;
    opponenWaitingForYourTurn = false;
    hasSentReady_ = false;
    seating_.stop();
}

// Opens a connection only from the Disconnected state and with a known user id; otherwise it does
// nothing more, so it can be called repeatedly until the link is up.
void PunNetwork::Connect(int region) {
    if (!reachable()) return;
    platform::RoomClient& service = roomService();
    Log::info("Connecting to the room service from the state " + stateName(service.state()));
    if (service.state() == ClientState::Queued) return service.disconnect(); // the next pass starts afresh
    const QString& userId = Player::PlayerData().playerServerId;
    // A link opened under another user id is dropped first. If the state is not Disconnected right
    // after that, this call ends below and a later one connects.
    if (service.userId() != userId) service.disconnect();
    if (service.state() != ClientState::Disconnected || userId.isEmpty()) return;
    Log::info("<color=blue>Player unique id :</color> " + userId);
    service.connect({userId, WebService::sessionToken, gameVersion, region});
}

void PunNetwork::Disconnect() { roomService().disconnect(); }

void PunNetwork::LeftRoom() { roomService().leaveRoom(); }

// Serves both CreateRoom() and the random search, so a key changed here changes for both.
// roomTheme() reads the theme back under the same key.
Json PunNetwork::getRoomProperties(int themeIndex, bool isTounamentMatch, bool isPrivateMatch) {
    return {{themeProperty, themeIndex}, {"isPrivate", isPrivateMatch}, {"isTournament", isTounamentMatch}};
}

std::optional<int> PunNetwork::roomTheme() {
    const auto& room = roomService().room();
    if (!roomService().inRoom() || !room) return std::nullopt;
    return jsonField<std::optional<int>>(room->properties, themeProperty);
}

// A listed room is named by its creator's profile text, so the lobby doubles as a list of waiting players.
void PunNetwork::CreateRoom(int themeIndex, bool isTounamentMatch, bool isPrivateMatch) {
    Log::info("Network state: " + stateName(roomService().state()));
    if (roomService().inRoom()) Log::info("LEAVING ROOM!!!!!!!!!!!!!!");
    LeftRoom(); // which also calls off a join under way
    // Nothing is created unless the service is back in the lobby at this point; otherwise the
    // caller has to ask again.
    if (roomService().state() != ClientState::InLobby) return;
    Log::info("Creating ROOM!!!!!!!!!!!!!!");
    roomService().createRoom(NetworkManager::PlayerToString(NetworkManager::mainPlayer),
                             {.properties = getRoomProperties(themeIndex, isTounamentMatch, isPrivateMatch)});
}

void PunNetwork::RandomMatchmakingWithFilters(int themeIndex, int prize) {
    // Set before the join, because PunCallbacks puts this prize into the room that it reports once
    // the join succeeds. The prize is not among the properties searched for.
    curPrize = prize;
    Log::info(QString("THEME INDEX : %1").arg(themeIndex));
    roomService().joinRandomRoom(getRoomProperties(themeIndex, false, false));
}

std::optional<PlayerProfiles> PunNetwork::LoadPlayers() {
    PlayerProfiles waiting;
    for (const platform::RoomInfo& room : roomService().lobbyRooms()) {
        // A full room has nobody waiting: with a maximum of 2, a room of one player is listed and
        // a room of two is skipped. Names that do not read as a profile are skipped as well.
        if (std::ssize(room.players) >= room.maxPlayers) continue;
        if (const auto profile = readProfile(room.name)) waiting.push_back(profile);
    }
    return waiting;
}

// Gives null for text that is no profile, which callers have to check. The friend mark comes from
// this device's own list, through the callback.
PlayerProfilePtr PunNetwork::readProfile(const QString& text) {
    return NetworkManager::PlayerFromString(text, [this](const QString& id) { return ChackIsFriend(id); });
}

bool PunNetwork::ChackIsFriend(const QString& id) { return NetworkManager::social().GetFriendsId().contains(id); }

Routine PunNetwork::updatePlayers() {
    // The friends list has to be fresh before the players are loaded, since ChackIsFriend() marks
    // each profile from it as the profile is read.
    NetworkManager::social().UpdateFriendsList();
    while (!NetworkManager::social().friendsListIsUpdated) co_await nextFrame();
    NetworkManager::UpdatePlayers();
    // Both loads are started and not awaited, so this routine can end before they do.
    start(NetworkManager::LoadRandomPlayer());
    start(NetworkManager::LoadFriendsAndRandomPlayers(listedPlayerCount));
}

} // namespace korvi
