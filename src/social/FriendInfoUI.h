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
    REMOVE_FRIEND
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
    /// The default avatar until the picture has come. Only the first address given is ever fetched.
    Texture GetUserImage(const QString& url);

private:
    Routine download(QString url);

    Handle<FriendUiManager> friendUiManager;
    FriendUiState state = FriendUiState::ADD_FRIEND;
    Texture avatar;
};

/// The rows of one list, in display order, kept in step with the list widget.
class FriendList : public Owner {
public:
    explicit FriendList(const QString& name);

    const std::vector<std::unique_ptr<FriendInfoUI>>& rows() const { return rows_; }
    /// Null when that player has no row.
    FriendInfoUI* find(const QString& playerId) const;
    void append(FriendUiState state, const FriendData& data, FriendUiManager& manager);
    void removeIf(const std::function<bool(const QString& playerId)>& condition);
    void remove(const QString& playerId);
    void clear();
    /// Shows only the rows whose names contain the text; all of them for the empty text.
    void setFilter(const QString& text);

private:
    bool passesFilter(const FriendInfoUI& row) const;
    void show(FriendInfoUI& row);

    ui::Rows widget_;
    std::vector<std::unique_ptr<FriendInfoUI>> rows_;
    std::vector<FriendInfoUI*> shown_;
    QString filter_;
};

} // namespace korvi
