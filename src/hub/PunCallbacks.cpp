/*
 * Turns the room service's events into two readiness flags and the game's own events, and carries
 * a device through entering a room. On entry the master client raises onPlayerJoinOrCreatedRoom at
 * once. The other device first opens the search screen and calls
 * OpponentPlayer::SetOpponentData(); the same event then follows from OnOpponentPlayerSet(), once
 * the opponent's data is set.
 */
#include "hub/PunCallbacks.h"

#include "backend/GameManager.h"
#include "backend/OpponentPlayer.h"
#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "platform/RoomClient.h"
#include "screens/UIManager.h"

namespace korvi {
namespace {

using platform::roomService;

constexpr float searchingTextTime = 3; // seconds for each

} // namespace

void PunCallbacks::onCreate() {
    // The flags are static and keep their values from an earlier component, so they are cleared
    // before a listener here can set them.
    isConnectedToMaster = isConnectedToService = false;
    platform::RoomClient& service = roomService();
    // The relay checks the sign-in token as it lets a client in, so its welcome is the answer to that login.
    listen(service.onConnected, [] {
        Log::info("<color=magenta>Custom Authentication Response</color>");
        isConnectedToService = true;
        onConnectedToService.raise(true);
        Log::info("Connected to the room service as " + roomService().userId());
    });
    listen(service.onConnectedToMaster, [] {
        // The flag changes before the event goes out, here and in OnDisconnected(), so a listener
        // that asks IsConnectedAndReady() gets the new answer.
        isConnectedToMaster = true;
        onConnectedToMaster.raise(true);
        Log::info("Connected to the room service's master");
    });
    listen(service.onJoinedLobby, [this] { Log::info("Joined the lobby: " + object().name); });
    listen(service.onCreatedRoom,
           [] { Log::info(QString("Total number of available room: %1").arg(roomService().lobbyRooms().size())); });
    listen(service.onDisconnected, OnDisconnected);
    listen(service.onJoinedRoom, OnJoinedRoom);
    // The service names the new master, but only the device that has taken over the role passes
    // the event on.
    listen(service.onMasterClientSwitched, [] {
        if (roomService().isMasterClient()) onMasterClientSwitched.raise();
    });
    // A failed random join has two listeners: this one ends the search with a false result and no
    // room, the one in listenToFailures() logs the cause.
    listen(service.onRandomJoinFailed, [] { NetworkManager::network().onJoinRoom.raise(false, std::nullopt); });
    listenToFailures();
}

void PunCallbacks::onEnable() { listen(OpponentPlayer::onOpponentPlayerSet, OnOpponentPlayerSet); }

void PunCallbacks::listenToFailures() {
    // The inner listener outlives this call and keeps only the pointer `what`, so the text has to
    // be a literal or live as long.
    const auto log = [this](Event<QString>& failure, const char* what) {
        listen(failure, [what](const QString& cause) { Log::error(QString("%1: %2").arg(what, cause)); });
    };
    log(roomService().onFailedToConnect, "Connecting to the room service failed");
    log(roomService().onConnectionLost, "The room service's connection ended");
    log(roomService().onRandomJoinFailed, "<color=red>Join Random Room failed</color>");
    log(roomService().onJoinRoomFailed, "<color=red>Join Room failed!!!!</color>");
    log(roomService().onCreateRoomFailed, "<color=red>Creating Room failed!!!!</color>");
}

void PunCallbacks::OnDisconnected() {
    Log::info("Disconnected from the room service");
    isConnectedToMaster = isConnectedToService = false;
    onConnectedToMaster.raise(false);
    onConnectedToService.raise(false);
}

void PunCallbacks::OnJoinedRoom() {
    const auto core = KorviPool::Pool::GameManager::Instance();
    if (!core) return roomService().leaveRoom(); // the menu has gone, and its search with it
    UIManager& menu = *core->uiManager;
    menu.ToggleLoading(false);
    menu.AnimateSearchingText(searchingTextTime);
    if (roomService().isMasterClient()) {
        Log::info("<color=green> Created And Joined Room </color>");
        return NetworkManager::network().onPlayerJoinOrCreatedRoom.raise();
    }
    Log::info("<color=yellow>Joined the room as NonMasterClient.</color>");
    menu.showSearchScreen();
    menu.searchOpponentScreen.themeTitleImage.hide();
    menu.StartAvatarAnim();
    Log::info("<color=green>Setting up opponent player</color>");
    OpponentPlayer::SetOpponentData();
}

void PunCallbacks::OnOpponentPlayerSet() {
    NetworkEngine& link = NetworkManager::network();
    link.onPlayerJoinOrCreatedRoom.raise();
    // Asked only after the raise, so a room that has been left by then is not reported as joined.
    if (!roomService().inRoom()) return;
    Log::info("Room joined");
    link.onJoinRoom.raise(true, Room(0, link.curPrize, {NetworkManager::opponentPlayer}));
    Log::info("<color=green> Joined Room </color>");
}

} // namespace korvi
