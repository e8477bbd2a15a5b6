/*
 * Fills and clears the card that shows another player's profile from the leaderboard. The id in
 * leaderboardPlayerId ties the card to one player, so that pictures arriving later can be matched
 * against it. Friendship changes come back here to swap the add and remove buttons.
 */
#include "backend/GameManager.h"
#include "backend/Player.h"
#include "screens/UIManager.h"
#include "social/FriendSystem.h"
#include "social/LeaderboardUIManager.h"
#include "social/TournamentManager.h"

namespace korvi {
namespace {

LeaderboardUIManager& leaderboard() {
    return *KorviPool::Pool::GameManager::Instance()->tournamentManager->object().get<LeaderboardUIManager>();
}

} // namespace

void UIManager::ResetLeaderboardOpponentProfile() {
    OpponentViewInfoUI& card = leaderboardPlayerViewInfoUI;
    for (ui::Label* label : {&card.gamesWonCount, &card.WinRateCount, &card.CurrentWinStreak, &card.BestWinStreakCount,
                             &card.playerTotalWinings, &card.playerName, &card.playerUsername, &card.userLevel})
        label->setText("--");
    card.selectedCue.hide();
    card.experienceSlider.setValue(0);
    card.playerPhoto.setTexture(defaultProfilePic);
    card.addFriendButton.hide();
    card.removeFriendButton.hide();
    // With the id cleared, a picture still on its way for the previous player no longer matches in
    // SetImage and cannot land on the blank card.
    leaderboardPlayerId.clear();
}

void UIManager::FillLeaderboardOpponentProfile(const GetPlayerInfo& info) {
    if (!info.data) return; // the caller shows the failure instead
    const User& user = *info.data;
    OpponentViewInfoUI& card = leaderboardPlayerViewInfoUI;
    leaderboardPlayerId = user._id;
    const bool isFriend = FriendSystem::Instance()->Friends.contains(user._id);
    // Adding is offered neither for an existing friend nor for the player's own entry.
    card.addFriendButton.setVisible(!isFriend && user._id != Player::PlayerData().playerServerId);
    card.removeFriendButton.setVisible(isFriend);
    card.cues = playerViewInfoUI.cues;
    card.selectedCue.show();
    card.fill(PlayerData::fromUser(user));

    const bool cached =
        leaderboard().HasImage(user._id, [&](const Texture& picture) { card.playerPhoto.setTexture(picture); });
    // Downloads only what the leaderboard does not hold already. The id travels with the request,
    // so SetImage can tell whose picture it receives.
    if (!cached && !user.imageUrl.isEmpty()) GetProfilePic(user.imageUrl, {}, bind(&UIManager::SetImage), user._id);
    card.playerViewInfo.show();
    ToggleLoading(false);
}

void UIManager::SetImage(bool IsSuccesful, const Texture& Image, const QString& ID) {
    if (!IsSuccesful) return;
    leaderboard().SetLeaderboardItemImage(ID, Image);
    // If A's card was replaced by B's during the download, A's picture goes to A's leaderboard
    // entry and B's card stays as it is.
    if (ID == leaderboardPlayerId) leaderboardPlayerViewInfoUI.playerPhoto.setTexture(Image);
}

void UIManager::onFriendshipChanged(bool success, bool isFriend) {
    OpponentViewInfoUI& card = leaderboardPlayerViewInfoUI;
    // A failure is reported only while the card is open; after it has been closed, just the
    // overlay goes away.
    if (card.playerViewInfo.visible() && !success) return ShowTournamentFailure();
    ToggleLoading(false);
    if (!card.playerViewInfo.visible()) return;
    card.addFriendButton.setVisible(!isFriend);
    card.removeFriendButton.setVisible(isFriend);
}

} // namespace korvi
