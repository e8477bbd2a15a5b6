// The friends screen offers the room of a friend who accepted this player's challenge for as long as the friend may
// wait there, also after the notice of the acceptance has gone.
#include "social/FriendSystem.h"
#include "social/FriendUiManager.h"

namespace korvi {

FriendUiState FriendUiManager::friendState(const QString& id, bool isChallenged) const {
    if (FriendSystem::Instance()->acceptedRoom(id)) return FriendUiState::PLAY_CHALLENGE;
    return isChallenged ? FriendUiState::SENT_CHALLENGE : FriendUiState::CHALLENGE_FRIEND;
}

void FriendUiManager::showAcceptedRooms() {
    if (currentRemoveState) return; // leaving remove mode shows them
    for (const auto& row : friendList.rows()) {
        if (FriendSystem::Instance()->acceptedRoom(row->PlayerID))
            row->isChallenged = false; // the service has withdrawn the challenge
        row->ChangeFriendUiState(friendState(row->PlayerID, row->isChallenged));
    }
}

void FriendUiManager::PlayAcceptedChallenge(const QString& id) {
    const RoomData* accepted = FriendSystem::Instance()->acceptedRoom(id);
    if (!accepted) return;
    const RoomData room = *accepted;
    TryAndPlayGame(room.themeIndex, id, unowned([room] { onRecievedGame.raise(room); }));
}

} // namespace korvi
