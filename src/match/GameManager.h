#pragma once

#include "engine/scene/Component.h"
#include "match/GameInfoUI.h"

#include <optional>

namespace korvi {

class Ball;
class BallPoolAIManager;
class BallPoolPlayer;
class BallsUIManager;
class GameUIController;
class OctaroPoolGameManager;
class PhysicsManager;
class PlayAgainMenu;
class PlayerUI;
class ShotController;
class TimeController;
struct MatchEndInfo;
enum class NetworkState;

namespace BallPool {

/// Puts one match together: wires the match core to the cue, the HUD and the opponent's device, and ends it.
/// Must be created before the shot controller, which subscribes to the core.
class GameManager : public SingleComponent<GameManager> {
public:
    GameManager();
    ~GameManager() override;

    Handle<PlayerUI> mainPlayerUI;
    Handle<PlayerUI> otherPlayerUI;
    Handle<PlayAgainMenu> playAgainMenu;
    Handle<GameUIController> gameUIController;
    Handle<ShotController> shotController;
    Handle<PhysicsManager> physicsManager;
    Handle<BallPoolAIManager> aiManager;
    Handle<TimeController> timeController;
    Handle<BallsUIManager> ballsUIManager;
    /// By ball id.
    std::vector<Handle<Ball>> balls;
    /// One side has asked for a rematch.
    bool isRematchRequestEnable = false;
    /// Runs until the server has answered the result report.
    RoutineHandle resultReport;

    Handle<BallPoolAIManager> AiManager() const { return aiManager; }
    static bool IsTournament();
    static bool IsPlayWithFriends();
    void UpdateAICount();
    /// Puts the balls where they stood before that shot of the replay.
    void SetBallsState(int number);

    // Messages over the table. An empty one is ignored.
    void ShowGameInfo(const QString& msg, float appearTime, bool isCenter);
    void ShowGameInfo(const QString& /*msg*/, bool /*automaticHideEnable*/) {}
    void ShowGameErrorInfo(const QString& msg, float appearTime);
    void HideGameInfo() { gameInfoUI.hide(); }
    void HideGameErrorInfo() { gameErrorInfoUI.hide(); }
    bool IsGameInfoVisible() const { return gameInfoUI.infoView.visible() || gameInfoUICenter.infoView.visible(); }

    // The opponent's device. A chat index outside its table is ignored.
    void UpdateTickTimerSound(bool state);
    void ShowMessage(int index, bool isText);
    void SendTextMessageToOpponent(int index) { sendQuickChat(index, true); }
    void SendEmojiMessageToOpponent(int index) { sendQuickChat(index, false); }
    static bool isPlayerConnectedToTheRoom();
    /// Counts one side's wish for a rematch; the second wish starts it.
    void registerRematchWish();
    /// This side has given up waiting for the opponent's wish: the offer goes, and a wish that comes later is
    /// ignored.
    void withdrawRematchWish();

    // The end of the match.
    const QString& EndMatchURL() const { return endMatchURL; }
    /// A result is on screen.
    bool isMatchOver() const;
    void TriggerPlayAgainMenu(bool isOn);
    /// The opponent has left, so the local player wins.
    void OpenPlayAgainMenuForMainPlayer();
    /// Sent again while there is no answer; `onAnswer` hears the text of the server's answer, if one comes.
    void EndMatchServerUpdate(const MatchEndInfo& matchEndInfo, Callback<QString> onAnswer = {});
    /// While the match is under way and the opponent has not sat down: gives the table's coins back and reports this
    /// player's departure, so that the server, which alone knows whether both sat down, decides what the account gets
    /// back. Once it answers, the coins at home follow its record.
    void leaveAnUnplayedMatch();
    /// Shows an advertisement when the remote rules ask for one, and loads the menu.
    void AdsForGameOver(bool isLeave, bool isTournament);
    Routine WaitAndGoToHome(NetworkState state);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onPause(bool paused) override;
    void onDisable() override;

    void setUpReplay();
    void createMatchCore();
    void connectMatchCore();
    void applyTheme();
    void onTimeOut();
    void showAvatar(BallPoolPlayer& player);
    Handle<PlayerUI> panelOf(const BallPoolPlayer& player) const;

    void connectComputer();
    void onComputerTurn();
    void onComputedShotLaidOut();
    bool canAssist() const;

    void queueRuleMessage(const QString& info, bool isCenter);
    Routine showRuleMessage(QString info, bool isCenter);
    void showBanner(const QString& text);
    void hideBanner();
    void showFor(GameInfoUI& view, const QString& text, float duration);

    void connectOpponent();
    Routine synchronise();
    void sendClock(bool mayTick);
    void sendCueBall(const QString& message);
    void sendClockAndCue();
    void sendQuickChat(int index, bool isText);
    bool showQuickChat(PlayerUI& panel, int index, bool isText);
    void tellOpponentOfLeaving();
    /// What the table waits for from the opponent now.
    enum class Awaiting { Nothing, Aim, Shot, Answer };
    Awaiting awaiting() const;
    Routine watchOpponent();

    void onNetwork(NetworkState state);
    void onRematchRequested();
    void onOpponentGone();
    void onWinByLeavingAnswered(const QString& reply);
    Routine onLinkLost();
    void abandonTable();
    Routine leaveWithAdvertisement(bool isTournament);

    bool isRematchWithdrawn_ = false;
    ui::Label prize{"hud.pot.amount"};
    ui::View prizeImage{"hud.pot"};
    ui::Label aiCountText{"hud.assist.count"};
    ui::Button assistButton{"hud.assist"};
    GameInfoUI gameInfoUI{"hud.info"};
    GameInfoUI gameInfoUICenter{"hud.centreInfo"};
    GameInfoUI gameErrorInfoUI{"hud.error"};
    GameInfoUI ballType{"hud.banner"};

    std::unique_ptr<OctaroPoolGameManager> matchCore_;
    QString endMatchURL;
    bool applicationIsPaused = false;
    double applicationPauseSeconds = 0; // the uptime at which the pause began
    bool gameInfoInProgress = false;
    bool isRoomMaster_ = false; // as the match began
    bool isOutOfRoom_ = false;
    bool hasReportedDeparture_ = false;
    /// The result that this device saw and left to the room's master to report: whether the local player won.
    std::optional<bool> resultLeftToMaster_;
    RoutineHandle computerWait_;
    RoutineHandle leaveRoutine_;
};

} // namespace BallPool
} // namespace korvi
