#pragma once

#include "engine/core/Owner.h"
#include "engine/ui/Widgets.h"

namespace korvi {

struct PlayerData;

/// A profile card; QML shows it as `ProfileCard { name: ... }`. Open it with `playerViewInfo.show()`; its close
/// button and the back key close it.
class PlayerViewInfoUI : public Owner {
public:
    explicit PlayerViewInfoUI(const QString& name);

    /// Names, level, statistics and the cue out of `cues`: everything but the photo.
    void fill(const PlayerData& player);

    ui::Overlay playerViewInfo;
    ui::Label playerName;
    ui::Label playerUsername;
    ui::Label userLevel;
    ui::Slider experienceSlider;
    ui::Picture playerPhoto;
    ui::Picture selectedCue;
    /// The cue pictures, by cue number.
    std::vector<Texture> cues;
    ui::Label playerTotalWinings;
    ui::Label gamesWonCount;
    ui::Label WinRateCount;
    ui::Label CurrentWinStreak;
    ui::Label BestWinStreakCount;

private:
    ui::Button closeButton;
};

/// Another player's card: `OpponentCard { name: ... }`, with the buttons "<name>.addFriend" and "<name>.removeFriend".
class OpponentViewInfoUI : public PlayerViewInfoUI {
public:
    explicit OpponentViewInfoUI(const QString& name);

    ui::Button addFriendButton;
    ui::Button removeFriendButton;
};

} // namespace korvi
