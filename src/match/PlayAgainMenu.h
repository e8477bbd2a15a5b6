#pragma once

#include "screens/UIFxManager.h"

namespace korvi {

class BallPoolPlayer;
struct PlayerData;

/// The result screen: carries the pot to the winner and, when both want a rematch, the stakes into a new pot.
class PlayAgainMenu : public Component {
public:
    Handle<UIFxManager> uIFxManager;
    /// From the pot to the local player, and to the opponent.
    std::vector<UITransformAnimationData> coinAnimationDatas;
    std::vector<UITransformAnimationData> rematchCoinAnimationDatas;
    bool wasOpened = false;

    /// Fills the screen for that winner.
    void Show(const BallPoolPlayer& player);
    void ShowMainPlayer();
    /// The opponent left before the match began: there was none, and only the local player's stake comes back.
    /// Also over a result on screen, which it corrects.
    void ShowStakeReturned();
    bool isStakeReturned() const { return isStakeReturned_; }
    void RoomJoinEffect(int index);

    void ShowPlayAgainButton(bool isEnable) { rematchBtn.setEnabled(isEnable); }
    bool offersRematch() const { return rematchBtn.enabled(); }
    void Show_MainPlayerWantToPlayAgain() { mainPlayer.playAgain.show(); }
    void Show_OtherPlayerWantToPlayAgain() { otherPlayer.playAgain.show(); }
    void HideIwantPlayAgainView();
    /// Starts the rematch when its coins have flown.
    void RematchJoinEffect();
    /// The opponent is gone: no rematch is offered, and one that was about to start is called off.
    void cancelRematch();
    /// Both have asked, and the rematch is starting.
    bool isJoining() const { return isJoining_; }

private:
    struct Seat {
        explicit Seat(const QString& prefix);
        void fill(const PlayerData& player, bool isWinner);

        ui::Label name;
        ui::Picture image;
        ui::Label coin;
        ui::View winnerIcon;
        ui::View playAgain;
    };

    /// Everything but the verdict; the pot flies to the winner.
    void fill(const BallPoolPlayer& winner, int pot);
    void showVerdict(const BallPoolPlayer& winner);
    void payOut(int winnerIndex, int pot);
    void count(const UITransformAnimationData& trail, ui::Label& label, int from, int to);

    Seat mainPlayer{"result.me"};
    Seat otherPlayer{"result.opponent"};
    ui::Widget verdict{"result.verdict"};
    ui::Label winnerCoins{"result.pot"};
    ui::Picture themeTitle{"result.theme"};
    ui::Button homeBtn{"result.home"};
    ui::Button rematchBtn{"result.rematch"};
    /// Owns what the running coin effect has yet to do; the next effect replaces it.
    std::unique_ptr<Owner> effect_ = std::make_unique<Owner>();
    bool isJoining_ = false;
    int pot_ = 0;
    bool isStakeReturned_ = false;
};

} // namespace korvi
