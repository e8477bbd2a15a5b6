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
    isConnectedToMaster = isConnectedToService = false;
    platform::RoomClient& service = roomService();
    listen(service.onConnected, [] {
        isConnectedToService = true;
        onConnectedToService.raise(true);
    });
    listen(service.onConnectedToMaster, [] {
        isConnectedToMaster = true;
        onConnectedToMaster.raise(true);
    });
    listen(service.onDisconnected, OnDisconnected);
    listen(service.onJoinedRoom, OnJoinedRoom);
    listen(service.onMasterClientSwitched, [] {
        if (roomService().isMasterClient()) onMasterClientSwitched.raise();
    });
    listen(service.onRandomJoinFailed, [] { NetworkManager::network().onJoinRoom.raise(false, std::nullopt); });
    listenToFailures();
}

void PunCallbacks::onEnable() { listen(OpponentPlayer::onOpponentPlayerSet, OnOpponentPlayerSet); }

void PunCallbacks::listenToFailures() {
    const auto log = [this](Event<QString>& failure, const char* what) {
        listen(failure, [what](const QString& cause) { Log::error(QString("%1: %2").arg(what, cause)); });
    };
    log(roomService().onFailedToConnect, "Connecting to the room service failed");
    log(roomService().onConnectionLost, "The room service's connection ended");
    log(roomService().onRandomJoinFailed, "Join Random Room failed");
    log(roomService().onJoinRoomFailed, "Join Room failed");
    log(roomService().onCreateRoomFailed, "Creating Room failed");
}

void PunCallbacks::OnDisconnected() {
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
    if (roomService().isMasterClient()) return NetworkManager::network().onPlayerJoinOrCreatedRoom.raise();
    menu.showSearchScreen();
    menu.searchOpponentScreen.themeTitleImage.hide();
    menu.StartAvatarAnim();
    OpponentPlayer::SetOpponentData();
}

void PunCallbacks::OnOpponentPlayerSet() {
    NetworkEngine& link = NetworkManager::network();
    link.onPlayerJoinOrCreatedRoom.raise();
    if (roomService().inRoom()) link.onJoinRoom.raise(true, Room(0, link.curPrize, {NetworkManager::opponentPlayer}));
}

} // namespace korvi
