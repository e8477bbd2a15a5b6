// What the room service tells the game.
#include "platform/RoomClient.h"
#include "platform/RoomLink.h"

namespace korvi::platform {

// Frames are not handled on arrival but in a posted call. Each one posts a `deliver`, yet a single
// `deliver` empties the whole inbox, so the calls that come after it may find nothing left to do.
void RoomClient::enqueue(Json frame) {
    inbox_.push_back(std::move(frame));
    engine().post(bind(&RoomClient::deliver));
}

// The hold is a shared pointer that owns nothing: it points at this client, and its deleter,
// instead of freeing, posts `deliver` when the last copy goes. Callers who ask while a hold is out
// share it, so frames flow again only after every one of them has let go.
RoomClient::DeliveryHold RoomClient::holdDelivery() {
    if (auto held = hold_.lock()) return held;
    const Callback<> resume = bind(&RoomClient::deliver);
    DeliveryHold held(this, [resume](const void*) { engine().post(resume); });
    hold_ = held;
    return held;
}

void RoomClient::deliver() {
    // The hold is checked again before each frame, because handling one may take a hold. The rest
    // then stay queued, in order.
    while (!inbox_.empty() && hold_.expired()) {
        // Moved out before it is applied: `drop` clears the inbox while its own frame is being
        // handled.
        const Json frame = std::move(inbox_.front());
        inbox_.pop_front();
        contain([&] { apply(frame); });
    }
}

// Most events count only in the state that waits for them, so one that comes out of turn has no
// effect here. The usual way in is Connecting, "opened", Queued, "welcome", ConnectedToMaster,
// "lobby", InLobby. The two endings are tested first because they hold in every state.
void RoomClient::apply(const Json& frame) {
    const auto event = jsonField<QString>(frame, "event");
    if (event == "closed" || event == "rejected") {
        drop(jsonField<QString>(frame, "cause"));
    } else if (event == "opened" && state_ == ClientState::Connecting) {
        state_ = ClientState::Queued;
    } else if (event == "welcome" && state_ == ClientState::Queued) {
        state_ = ClientState::ConnectedToMaster;
        region_ = jsonField<int>(frame, "region");
        onConnected.raise();
        onConnectedToMaster.raise();
    } else if (event == "lobby" && state_ == ClientState::ConnectedToMaster) {
        state_ = ClientState::InLobby;
        lobbyRooms_ = jsonField<std::vector<RoomInfo>>(frame, "rooms");
        onJoinedLobby.raise();
    } else if (event == "joined" && state_ == ClientState::Joining) {
        enter(frame);
    } else if (event == "refused" && state_ == ClientState::Joining) {
        refuse(frame);
    } else if (event == "left" && state_ == ClientState::Leaving) {
        // Not back to InLobby: the lobby is entered again only by another "lobby" frame, which is
        // accepted in this state.
        state_ = ClientState::ConnectedToMaster;
        room_.reset();
        onLeftRoom.raise();
    } else if (inRoom()) {
        applyInRoom(event, frame);
    }
}

void RoomClient::applyInRoom(const QString& event, const Json& frame) {
    if (!room_) return; // joining always brings the room
    const auto player = jsonField<RoomPlayer>(frame, "player");
    if (event == "call") {
        onCall.raise(player, jsonField<QString>(frame, "name"), jsonField<Json>(frame, "args"));
    } else if (event == "playerEntered") {
        room_->players.push_back(player);
        onPlayerEntered.raise(player);
    } else if (event == "playerLeft") {
        seeOff(player);
    }
}

void RoomClient::enter(const Json& frame) {
    state_ = ClientState::Joined;
    room_ = jsonField<RoomInfo>(frame, "room");
    lobbyRooms_.clear();
    if (isMasterClient()) onCreatedRoom.raise();
    // Asked again, since a handler of `onCreatedRoom` may have left the room already.
    if (inRoom()) onJoinedRoom.raise();
}

// The state goes back first, so that a handler of the failure finds the client out of Joining.
void RoomClient::refuse(const Json& frame) {
    state_ = ClientState::ConnectedToMaster;
    const auto operation = jsonField<QString>(frame, "op");
    auto& failed = operation == "create"       ? onCreateRoomFailed
                   : operation == "joinRandom" ? onRandomJoinFailed
                                               : onJoinRoomFailed;
    failed.raise(jsonField<QString>(frame, "cause"));
}

void RoomClient::seeOff(const RoomPlayer& player) {
    if (!room_) return;
    // Taken before the removal, to be compared with the answer after it.
    const bool wasMaster = isMasterClient();
    if (std::erase_if(room_->players, [&](const RoomPlayer& seated) { return seated.number == player.number; }) == 0)
        return;
    if (!wasMaster && isMasterClient()) onMasterClientSwitched.raise(room_->players.front());
    onPlayerLeft.raise(player);
}

void RoomClient::drop(const QString& cause) {
    // Read before the state is reset, as it decides which of the two events is raised below.
    const bool wasConnected = isConnected();
    link_.reset();
    // Frames still waiting belong to the ended connection and must not be applied to the next.
    inbox_.clear();
    room_.reset();
    lobbyRooms_.clear();
    state_ = ClientState::Disconnected;
    region_ = noRegion;
    (wasConnected ? onConnectionLost : onFailedToConnect).raise(cause);
    onDisconnected.raise();
}

} // namespace korvi::platform
