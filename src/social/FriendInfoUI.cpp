/*
 * One friend row is kept here: its data, its picture and the single action it offers at present.
 * The manager supplies the data and state through SetFriendUiState, values() turns them into
 * display fields, and Press sends a tap back to the manager according to the state. onChanged
 * tells listeners to read the values again after a new state or picture.
 */
#include "social/FriendInfoUI.h"

#include "backend/Extensions.h"
#include "screens/UIManager.h"
#include "social/FriendUiManager.h"

namespace korvi {
namespace {

/// By `FriendUiState`: the name of the button that the row offers.
constexpr std::array actionNames{"add", "challenge", "sent", "accept", "decline", "remove", "play"};

} // namespace

// The state is changed last because that raises onChanged, and listeners reading values() must
// find the new friend's data and manager.
void FriendInfoUI::SetFriendUiState(FriendUiState newState, const FriendData& friendData, FriendUiManager& manager) {
    friendUiManager = manager;
    data = friendData;
    PlayerID = data._id;
    isChallenged = data.isChallenged;
    GetUserImage(data.imageUrl);
    ChangeFriendUiState(newState);
}

void FriendInfoUI::ChangeFriendUiState(FriendUiState newState) {
    state = newState;
    onChanged.raise();
}

ui::Row FriendInfoUI::values() const {
    const bool isChallenge = state == FriendUiState::ACCEPT_CHALLENGE || state == FriendUiState::DECLINE_CHALLENGE;
    // A player without a challenge yields the default value, which might itself be a theme key.
    // The fee is therefore shown only in the two challenge states and only for a known theme.
    const auto stake = UIManager::themeDetail.find(friendUiManager->Challenges.value(PlayerID));
    const bool showsFee = isChallenge && stake != UIManager::themeDetail.end();
    return {{"playerName", data.name.simplified()},
            {"userName", data.userName.simplified()},
            {"playerLevel", QString::number(UIManager::GetPlayerLevelFromExp(data.experience))},
            {"avatar", QVariant::fromValue(avatar)},
            {"fee", showsFee ? KorviPool::Extensions::ToStringGrouped(stake->second.fee) : QString()},
            {"action", actionNames.at(static_cast<std::size_t>(state))}};
}

void FriendInfoUI::Press(const QString& action) {
    if (action != actionNames.at(static_cast<std::size_t>(state))) return; // the row has changed since the tap
    switch (state) {
    case FriendUiState::ADD_FRIEND: return AddFriend();
    case FriendUiState::CHALLENGE_FRIEND: return Challenge();
    case FriendUiState::SENT_CHALLENGE: return;
    case FriendUiState::ACCEPT_CHALLENGE: return AcceptChallenge();
    case FriendUiState::DECLINE_CHALLENGE: return DeclineChallenge();
    case FriendUiState::REMOVE_FRIEND: return RemoveFriend();
    case FriendUiState::PLAY_CHALLENGE: return PlayChallenge();
    }
}

void FriendInfoUI::AddFriend() { friendUiManager->AddFriend(PlayerID); }
void FriendInfoUI::RemoveFriend() { friendUiManager->RemoveFriend(PlayerID); }
void FriendInfoUI::Challenge() { friendUiManager->Challenge(PlayerID); }
void FriendInfoUI::DeclineChallenge() { friendUiManager->DeclineChallenge(PlayerID); }
void FriendInfoUI::PlayChallenge() { friendUiManager->PlayAcceptedChallenge(PlayerID); }

// Accepting goes through TryAndPlayGame with the challenge's theme, and the acceptance itself is
// handed over as a callback instead of being sent at once.
void FriendInfoUI::AcceptChallenge() {
    friendUiManager->TryAndPlayGame(friendUiManager->Challenges.value(PlayerID), PlayerID,
                                    bind([this] { friendUiManager->AcceptChallenge(PlayerID); }));
}

// The default picture is returned at once and stands in during the download. Later calls return
// the held picture without fetching again, and a failed download leaves the default in place.
Texture FriendInfoUI::GetUserImage(const QString& url) {
    if (avatar) return avatar;
    avatar = UIManager::defaultProfilePic;
    start(fetchProfilePicture(url, bind([this](bool ok, const Texture& picture) {
                                  if (!ok) return;
                                  avatar = picture;
                                  onChanged.raise();
                              })));
    return avatar;
}

} // namespace korvi
