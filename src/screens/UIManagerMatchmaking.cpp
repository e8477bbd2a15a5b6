// From the choice of a game mode to a seat in a room.
#include "backend/Constants.h"
#include "backend/GameManager.h"
#include "backend/OpponentPlayer.h"
#include "hub/NetworkGameAdapter.h"
#include "hub/NetworkManager.h"
#include "hub/PunCallbacks.h"
#include "hub/PunNetwork.h"
#include "match/BallPoolPlayer.h"
#include "screens/PlayerProfileUI.h"
#include "screens/UIManager.h"
#include "social/FriendsRoomManager.h"

namespace korvi {
namespace {

using AppCore = KorviPool::Pool::GameManager;
using platform::roomService;

constexpr double restartDelay = 2; // seconds

bool isFriendMatch() { return AppCore::Instance()->curGameMode == GAME_MODE::PLAY_WITH_FRIENDS; }

/// A friend room may be named before the player's own profile has loaded, by a push that opened the game.
bool canJoinRoom() {
    // A client still leaving its last room is refused as well, and mainPlayer has to exist because
    // stakeOnRoom uses it without a check.
    return PunCallbacks::IsConnectedAndReady() && roomService().state() != platform::ClientState::Leaving &&
           NetworkManager::mainPlayer;
}

} // namespace

// Retry, the delayed restart and the region change come back here, so the search resumes from
// curGameMode alone. A friend match also needs the room kept in FriendsRoomManager::roomData;
// without it the call does nothing.
void UIManager::GetMatch() {
    switch (AppCore::Instance()->curGameMode) {
    case GAME_MODE::ONE_V_ONE: return GetOneVsOneMatch();
    case GAME_MODE::TOURNAMENT: return GetTournamentMatch();
    case GAME_MODE::NONE: return ShowHomeScreen();
    case GAME_MODE::PLAY_WITH_FRIENDS:
        if (FriendsRoomManager::roomData) OnMatchFound(std::optional(FriendsRoomManager::roomData));
    }
}

void UIManager::GetOneVsOneMatch() {
    UpdatePrize(themeDetail.at(currentSelectedTheme).fee, false, false);
    ToggleLoading(true);
    AppCore::Instance()->FindMatch(currentSelectedTheme, bind(&UIManager::OnMatchFound));
}

void UIManager::GetTournamentMatch() {
    UpdatePrize(0, true, false);
    ToggleLoading(true);
    AppCore::Instance()->FindMatch(bind(&UIManager::OnMatchFound));
}

// Checks the theme and the coins before it changes any state, so a refused invitation leaves the
// game mode as it was. The theme check also keeps the later themeDetail.at from throwing.
void UIManager::GetFriendsMatch(const RoomData& room) {
    if (!themeDetail.contains(room.themeIndex)) return giveUpSearch(Constants::POPUP_SOMETHING_WENT_WRONG_MESSAGE);
    if (!checkCoinsFor(room.themeIndex)) return leaveSearch();
    AppCore::Instance()->curGameMode = GAME_MODE::PLAY_WITH_FRIENDS;
    UpdatePrize(themeDetail.at(room.themeIndex).fee, false, true);
    // A room that is already stored stays; the argument fills an empty slot. The region below, and
    // later the join, are taken from the stored room.
    if (!FriendsRoomManager::roomData) FriendsRoomManager::roomData = room;
    // This does not clear roomData, so the room stored just above survives for GetMatch.
    CancelMatchmaking();

    const int region = FriendsRoomManager::roomData->cloudRegion;
    // With the right region, or with no connection that would have to be moved, the search goes on
    // at once. Otherwise the link is dropped first and GetMatch waits for that.
    if (roomService().region() == region || !roomService().isConnected()) return GetMatch();
    ChangeCloudRegion(region);
    restart(waitUntilDisconnectedFromService, WaitUntilDisconnectedFromService());
}

void UIManager::ChangeCloudRegion(int cloudRegionCode) {
    NetworkManager::network().cloudRegion = cloudRegionCode;
    NetworkManager::network().Disconnect();
}

// Looks once a frame until the old connection is gone. GetMatch then leads to OnMatchFound, whose
// own wait covers the time until the service is ready again.
Routine UIManager::WaitUntilDisconnectedFromService() {
    ToggleLoading(true);
    while (PunCallbacks::IsConnectedAndReady()) co_await nextFrame();
    GetMatch();
}

void UIManager::OnMatchFound(const std::optional<RoomData>& room) {
    if (!room || !themeDetail.contains(room->themeIndex))
        return giveUpSearch(Constants::POPUP_SOMETHING_WENT_WRONG_MESSAGE);
    // The lambda holds its own copy of the room, because joinRoom clears
    // FriendsRoomManager::roomData before it reads the theme and the room id.
    restart(connectToServiceCoroutine, WaitUntilConnectedToService(bind([this, room] { joinRoom(*room); })));
}

// Tests before it waits, so a service that is ready gets the callback without losing a frame.
Routine UIManager::WaitUntilConnectedToService(Callback<> afterJoinLooby) {
    ToggleLoading(true);
    for (float elapsed = 0; !canJoinRoom(); co_await endOfFrame()) {
        // Frame times are added up: with a limit of 1 second and frames of 0.4, elapsed goes 0.4,
        // 0.8, 1.2 and the third pass gives up.
        elapsed += time().delta();
        if (elapsed >= AppCore::Instance()->connectedToServiceWaitTime) co_return FailedToConnectToService();
    }
    afterJoinLooby();
}

void UIManager::FailedToConnectToService() {
    // The friend's room stays stored here, so Retry can still find it; the other button runs
    // leaveSearch, which forgets it.
    CancelMatchmaking();
    ToggleLoading(false);
    const QString report = QString("Region: %1  Ping: %2\nConnection state: %3\nTrying to connect: %4\n"
                                   "Error: Failed to connect to master server!!")
                               .arg(platform::regionName(roomService().region()), QString::number(roomService().ping()),
                                    stateName(roomService().state()),
                                    NetworkManager::network().isConnectRoutineStopped() ? "False" : "True");
    popupBig.Show("Oops!", report, PopUpType::OkCancel, bind(&UIManager::GetMatch), bind(&UIManager::leaveSearch),
                  "Retry");
}

void UIManager::joinRoom(const RoomData& room) {
    const bool isTournament = AppCore::Instance()->IsTournament();
    BallPoolPlayer::isPracticeMatch = false;
    OpponentPlayer::ResetOpponent();
    FriendsRoomManager::roomData.reset();
    curThemeIndex = room.themeIndex;
    // Set before the join is requested, so that a connection lost from now on ends the search with
    // a message.
    isSeekingSeat = true;
    stakeOnRoom();
    const platform::RoomOptions options{!isFriendMatch(),
                                        PunNetwork::getRoomProperties(curThemeIndex, isTournament, isFriendMatch())};
    // A refused request ends a friend match, while the other modes try again after restartDelay.
    if (!roomService().joinOrCreateRoom(room.roomId, options))
        abandonRoom(Constants::POPUP_SOMETHING_WENT_WRONG_MESSAGE);
}

// Repeats the prize update made at the start of the search, which has no effect if the profile had
// not loaded by then. A tournament stakes 0 here, other modes the theme's fee.
void UIManager::stakeOnRoom() {
    const bool isTournament = AppCore::Instance()->IsTournament();
    NetworkManager::mainPlayer->UpdateTheme(curThemeIndex);
    UpdatePrize(isTournament ? 0 : themeDetail.at(curThemeIndex).fee, isTournament, isFriendMatch());
}

void UIManager::UpdatePrize(int prize, bool isTounamentMatch, bool isPrivateMatch) {
    const PlayerProfilePtr& player = NetworkManager::mainPlayer;
    if (!player) return;
    networkGameAdapter->OnUpdatePrize(prize);
    player->prize = prize;
    player->isPrivate = isPrivateMatch;
    player->isTournament = isTounamentMatch;
    searchScreen().mainPlayerUI->SetPlayer(player);
}

// Ends the steps of a search but keeps the friend's room and the current screen, so callers can
// either start again or go on to leaveSearch.
void UIManager::CancelMatchmaking() {
    isSeekingSeat = isAIMode = false;
    NetworkManager::network().LeftRoom();
    for (const RoutineHandle& step :
         {playWithAICoroutine, playWithPlayerCoroutine, playWithPlayer_RPC_Coroutine, roomJoinedNotice, handshakeWatch,
          friendArrivalWatch, restartMatchmakingCoroutine})
        step.stop();
    stopSearchEffects();
    OpponentPlayer::ResetOpponent();
}

void UIManager::leaveSearch() {
    CancelMatchmaking();
    FriendsRoomManager::roomData.reset();
    ShowHomeScreen();
    ToggleLoading(false);
}

void UIManager::giveUpSearch(const QString& reason) {
    leaveSearch();
    popup.Show("Oops!", reason, PopUpType::Ok);
}

// A friend cannot be replaced by someone else, so that search ends with the reason shown. In the
// other modes the reason is dropped and a new search begins.
void UIManager::abandonRoom(const QString& reason) {
    if (isFriendMatch()) return giveUpSearch(reason);
    CancelMatchmaking();
    // Must follow CancelMatchmaking, which stops this same handle and would end the new routine at
    // once.
    restartMatchmakingCoroutine = start(RestartMatchmaking());
}

Routine UIManager::RestartMatchmaking() {
    ToggleLoading(true);
    co_await seconds(restartDelay);
    GetMatch();
}

} // namespace korvi
