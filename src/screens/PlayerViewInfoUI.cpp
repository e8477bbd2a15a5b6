#include "screens/PlayerViewInfoUI.h"

namespace korvi {

PlayerViewInfoUI::PlayerViewInfoUI(const QString& name)
    : playerViewInfo(name), playerName(name + ".name"), playerUsername(name + ".userName"), userLevel(name + ".level"),
      experienceSlider(name + ".experience"), playerPhoto(name + ".photo"), selectedCue(name + ".cue"),
      playerTotalWinings(name + ".winnings"), gamesWonCount(name + ".gamesWon"), WinRateCount(name + ".winRate"),
      CurrentWinStreak(name + ".streak"), BestWinStreakCount(name + ".bestStreak"), closeButton(name + ".close") {
    listen(closeButton.onClick, [this] { playerViewInfo.hide(); });
}

OpponentViewInfoUI::OpponentViewInfoUI(const QString& name)
    : PlayerViewInfoUI(name), addFriendButton(name + ".addFriend"), removeFriendButton(name + ".removeFriend") {}

} // namespace korvi
