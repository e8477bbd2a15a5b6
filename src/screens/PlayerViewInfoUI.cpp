/*
 * Binds a profile card's widgets to QML names built from the card's own name, and writes a
 * player's record into them. fill neither opens the card nor touches the photo, so the caller does
 * both.
 */
#include "screens/PlayerViewInfoUI.h"

#include "backend/Extensions.h"
#include "screens/UIManager.h"

namespace korvi {

PlayerViewInfoUI::PlayerViewInfoUI(const QString& name)
    : playerViewInfo(name), playerName(name + ".name"), playerUsername(name + ".userName"), userLevel(name + ".level"),
      experienceSlider(name + ".experience"), playerPhoto(name + ".photo"), selectedCue(name + ".cue"),
      playerTotalWinings(name + ".winnings"), gamesWonCount(name + ".gamesWon"), WinRateCount(name + ".winRate"),
      CurrentWinStreak(name + ".streak"), BestWinStreakCount(name + ".bestStreak"), closeButton(name + ".close") {
    listen(closeButton.onClick, [this] { playerViewInfo.hide(); });
}

void PlayerViewInfoUI::fill(const PlayerData& player) {
    using namespace KorviPool::Extensions;
    playerName.setText(player.playerName);
    playerUsername.setText(player.uniqueID);
    userLevel.setText(QString::number(player.xpLevel()));
    experienceSlider.setValue(UIManager::experienceBarValue(player.experience));
    // A negative cue number turns into a huge one in this cast, so the range test below catches it
    // too and the first picture is shown. With no pictures loaded the old texture stays.
    const auto cue = static_cast<std::size_t>(player.currentCue);
    if (!cues.empty()) selectedCue.setTexture(cues[cue < cues.size() ? cue : 0]);

    const bool hasPlayed = player.gamesPlayed > 0;
    gamesWonCount.setText(ToStringGrouped(hasPlayed ? player.gamesWon : 0));
    CurrentWinStreak.setText(ToStringGrouped(hasPlayed ? player.winStreak : 0));
    BestWinStreakCount.setText(ToStringGrouped(hasPlayed ? player.bestWinStreak : 0));
    playerTotalWinings.setText(ToStringAbb(hasPlayed ? player.totalGold : 0));
    // Whole percent, rounded down: 2 games won of 3 give 200 / 3 = 66, shown as 66%. The product
    // is widened to 64 bits before the multiplication, and hasPlayed keeps the division away from
    // zero.
    WinRateCount.setText(hasPlayed ? QString::number(qint64{player.gamesWon} * 100 / player.gamesPlayed) + '%' : "--");
}

OpponentViewInfoUI::OpponentViewInfoUI(const QString& name)
    : PlayerViewInfoUI(name), addFriendButton(name + ".addFriend"), removeFriendButton(name + ".removeFriend") {}

} // namespace korvi
