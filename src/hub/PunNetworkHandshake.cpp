// How two devices in one room agree to play, and to play again. docs/rooms.md has the order of the steps.
#include "backend/OpponentPlayer.h"
#include "hub/NetworkManager.h"
#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "hub/PunNetwork.h"
#include "match/GameManager.h"
#include "physics/ShotController.h"
#include "screens/UIManager.h"

namespace korvi {
namespace {

using Adapter = OctaroPoolNetworkGameAdapter;
using platform::roomService;

constexpr const char* readyMessage = "OnOpponenReadToPlay";

/// Absent once the table has loaded, when the handshake is over.
Handle<UIManager> menuOf(const NetworkEngine& link) { return link.adapter ? link.adapter->homeMenuManager() : nullptr; }

QString imageOf(const PlayerProfilePtr& profile) { return profile ? profile->imageURL : QString(); }

} // namespace

void PunNetwork::sendProfile(const QString& message, const PlayerProfilePtr& profile) {
    SendRemoteMessage(message, {NetworkManager::PlayerToString(profile), Adapter::is3DGraphics});
}

void PunNetwork::OnPLayerJoinOrCreatedRoom() {
    CallNetworkState(NetworkState::JoinedToRoom);
    if (!roomService().inRoom() || roomService().isMasterClient()) return;
    opponentPlayer = roomService().otherPlayer();
    Log::info("<color=magenta>Main Player Image:</color> " + imageOf(NetworkManager::mainPlayer));
    sendProfile(readyMessage, NetworkManager::mainPlayer);
}

void PunNetwork::OnGoToPLayWithPlayer(const PlayerProfilePtr& player) {
    if (roomService().isMasterClient()) {
        // Once a room, since the joiner draws the first turn anew for each.
        if (std::exchange(hasSentReady_, true)) return;
        Log::info("<color=yellow>Main Player Image:</color> " + imageOf(NetworkManager::mainPlayer));
        return sendProfile(readyMessage, NetworkManager::mainPlayer);
    }
    if (const auto menu = menuOf(*this)) menu->UpdatePrize(player->prize, player->isTournament, player->isPrivate);
    Log::warning(QString("SetPrize %1").arg(player->prize));
    NetworkManager::opponentPlayer = player;
}

void PunNetwork::OnOpponenReadToPlay(const QString&, bool is3DGraphicMode) {
    if (!menuOf(*this)) return;
    Adapter::isSameGraphicsMode = is3DGraphicMode == Adapter::is3DGraphics;
    if (roomService().isMasterClient()) {
        OpponentPlayer::SetOpponentData();
    } else {
        const int turnId = rng().range(0, 2);
        startWithTurn(turnId);
        SendRemoteMessage("OnOpponenStartToPlay", {1 - turnId});
    }
    CallNetworkState(NetworkState::OpponentReadToPlay);
}

void PunNetwork::OnOpponenStartToPlay(int turnId) {
    Log::info(QString(" OnOpponenStartToPlay %1").arg(turnId));
    if (hasSentReady_ && menuOf(*this) && (turnId == 0 || turnId == 1)) startWithTurn(turnId);
}

void PunNetwork::startWithTurn(int turnId) {
    adapter->SetTurn(turnId);
    adapter->homeMenuManager()->PlayWithPlayer_RPC();
}

// The opponent can reach the table first, even while this side still shows the last match's result.
Routine PunNetwork::seatOpponent() {
    do {
        co_await nextFrame();
    } while (!messenger->gameManager() || messenger->gameManager()->isMatchOver());
    messenger->shotController()->OpponenIsReadToPlay();
}

void PunNetwork::RequestRematch(const PlayerProfilePtr& player) { sendProfile("OnRequestRematch", player); }

void PunNetwork::OnRequestRematch(const QString& playerData, bool is3DGraphicMode) {
    const auto table = messenger->gameManager();
    const PlayerProfilePtr profile = readProfile(playerData);
    if (!table || !profile || table == rematchAskedAt_) return; // a second wish would pass for this side's own
    rematchAskedAt_ = table;
    opponenWaitingForYourTurn = false; // that was said of the last match
    NetworkManager::opponentPlayer = profile;
    Adapter::isSameGraphicsMode = is3DGraphicMode == Adapter::is3DGraphics;
    CallNetworkState(NetworkState::Rematch);
}

} // namespace korvi
