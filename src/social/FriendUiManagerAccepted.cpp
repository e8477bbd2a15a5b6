// Challenges of this player that a friend has accepted: the friend waits in the room for a while, and the friends
// screen offers that room for as long, also after the notice of the acceptance has gone.
#include "engine/core/Settings.h"
#include "social/FriendUiManager.h"

namespace korvi {

FriendUiState FriendUiManager::friendState(const QString& id, bool isChallenged) const {
    if (acceptedChallenges.contains(id)) return FriendUiState::PLAY_CHALLENGE;
    return isChallenged ? FriendUiState::SENT_CHALLENGE : FriendUiState::CHALLENGE_FRIEND;
}

void FriendUiManager::keepAccepted(const RoomData& room, const QString& friendId) {
    AcceptedChallenge& accepted = acceptedChallenges[friendId];
    accepted.expiry.stop(); // the friend has accepted anew
    accepted.room = room;
    accepted.expiry = after(setting<double>("online.friendWaitTime"), [this, friendId] { dropAccepted(friendId); });
    if (FriendInfoUI* row = friendList.find(friendId); row && !currentRemoveState) {
        row->isChallenged = false; // the service has withdrawn the challenge
        row->ChangeFriendUiState(FriendUiState::PLAY_CHALLENGE);
    }
}

void FriendUiManager::dropAccepted(const QString& friendId) {
    if (const auto accepted = acceptedChallenges.constFind(friendId); accepted != acceptedChallenges.cend())
        accepted->expiry.stop();
    acceptedChallenges.remove(friendId);
    if (FriendInfoUI* row = friendList.find(friendId); row && !currentRemoveState)
        row->ChangeFriendUiState(friendState(friendId, row->isChallenged));
}

void FriendUiManager::joinAccepted(const RoomData& room, const QString& friendId) {
    dropAccepted(friendId);
    onRecievedGame.raise(room);
}

void FriendUiManager::PlayAcceptedChallenge(const QString& id) {
    const auto accepted = acceptedChallenges.constFind(id);
    if (accepted == acceptedChallenges.cend()) return;
    const RoomData room = accepted->room;
    TryAndPlayGame(room.themeIndex, id, bind([this, room, id] { joinAccepted(room, id); }));
}

} // namespace korvi
