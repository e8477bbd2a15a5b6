#pragma once

#include "screens/PlayerViewInfoUI.h"
#include "screens/UIInfoBar.h"

namespace korvi {

struct TournamentWinScreen {
    ui::View buttons{"tournamentResult.buttons"};
    ui::View winnerGlow{"tournamentResult.glow"};
    ui::Picture gameCompleteImage{"tournamentResult.picture"};
    /// For a win, and for a loss.
    std::array<Texture, 2> gameCompleteSprites{Texture::asset("images/hud/victory.svg"),
                                               Texture::asset("images/hud/defeat.svg")};
    ui::Label playerName{"tournamentResult.player.name"};
    ui::Picture playerImage{"tournamentResult.player.picture"};
};

struct ReplayPicker {
    ui::View bar{"replay"};
    /// Names the selected entry, and opens the list.
    ui::Button selection{"replay.picker"};
    ui::Rows entries{"replay.entries"};
    ui::Button play{"replay.play"};

    /// Neither button works while a shot is being replayed.
    void setIdle(bool idle) {
        selection.setEnabled(idle);
        play.setEnabled(idle);
    }
};

/// The widgets of `GameUIController`.
struct HudWidgets {
    ui::View players{"hud.players"};
    ui::Button leaveButton{"hud.leave"};
    ui::Button shareButton{"hud.share"};
    ui::Button viewButton{"hud.view"};
    ui::Button chatButton{"hud.chat"};
    ui::Rows chatTexts{"quickChat.texts"};
    ui::Rows chatEmoji{"quickChat.emoji"};

    ui::View shotControls{"hud.shotControls"};
    ui::Toggle shotOnUpToggle{"hud.autoShot"};
    ui::Toggle jumpToggle{"hud.jump"};
    ui::Button shotButton{"hud.shot"};
    // Shared with the cue, which works them; the HUD decides when they show.
    ui::Slider forceSlider{"cue.power"};
    ui::Widget spinPad{"cue.spinPad"};
    ui::Widget camera3DTargetngImage{"cue.cameraPad"};

    ReplayPicker replayNumber;
    PlayerViewInfoUI playerViewInfoUI{"playerCard"};
    OpponentViewInfoUI opponentViewInfo{"opponentCard"};
    UIInfoBar uIInfoBar{"hud.coinBar"};
    TournamentWinScreen tournamentWinScreen;
    ui::Button homeButton{"result.home"};
    ui::Button rematchButton{"result.rematch"};
    ui::Button shareResultButton{"result.share"};
    ui::Overlay lodingScreen{"loading"};

    void showFriendship(bool isFriend) {
        opponentViewInfo.addFriendButton.setVisible(!isFriend);
        opponentViewInfo.removeFriendButton.setVisible(isFriend);
    }
};

} // namespace korvi
