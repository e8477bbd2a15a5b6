#pragma once

#include "engine/core/Owner.h"
#include "engine/ui/Widgets.h"
#include "social/FriendRecords.h"

namespace korvi {

class FriendUiManager;

/// Which buttons a row offers.
enum class FriendUiState {
    ADD_FRIEND,
    CHALLENGE_FRIEND,
    SENT_CHALLENGE,
    ACCEPT_CHALLENGE,
    DECLINE_CHALLENGE,
    REMOVE_FRIEND,
    /// The friend has accepted this player's challenge and waits in the room.
    PLAY_CHALLENGE
};

/// One player in a list of the friends screen.
class FriendInfoUI : public Owner {
public:
    QString PlayerID;
    bool isChallenged = false;
    FriendData data;
    /// What the row shows has changed.
    Event<> onChanged;

    void SetFriendUiState(FriendUiState newState, const FriendData& friendData, FriendUiManager& manager);
    void ChangeFriendUiState(FriendUiState newState);
    /// Runs the operation of the row's button with that action name.
    void Press(const QString& action);
    ui::Row values() const;

    void AddFriend();
    void RemoveFriend();
    void Challenge();
    void AcceptChallenge();
    void DeclineChallenge();
    void PlayChallenge();
    /// The default avatar until the picture has come. Only the first address given is ever fetched.
    Texture GetUserImage(const QString& url);

private:
    Handle<FriendUiManager> friendUiManager;
    FriendUiState state = FriendUiState::ADD_FRIEND;
    Texture avatar;
};

} // namespace korvi
