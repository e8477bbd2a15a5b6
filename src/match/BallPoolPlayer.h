#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Texture.h"

#include <QStringList>

#include <optional>

namespace korvi {

class Ball;

/// One seat of a match. The statics hold both seats, the turn and the stake; they outlive the table scene.
class BallPoolPlayer : public Owner {
public:
    BallPoolPlayer(int seat, QString playerName, int playerCoins, Texture picture, QString pictureURL, int cueNumber,
                   int xp, int themeIndex);

    /// 0 for the local player and 1 for the other: the index in `players`.
    int playerId;
    QString name;
    int coins;
    Texture avatar;
    QString avatarURL;
    /// The balls this player may still pocket; absent outside a match.
    std::optional<std::vector<Handle<Ball>>> balls;
    bool isWinner = false;
    bool myTurn = false;
    int cue;
    int xpLevel;
    int theme;

    static inline int playersCount = 0;
    /// Empty until the game adapter makes the two slots, which may themselves be empty.
    static inline std::vector<std::shared_ptr<BallPoolPlayer>> players;
    static inline int turnId = 0;
    /// A match started from the home screen's own buttons: its stake is 0, and it counts as no result.
    static inline bool isPracticeMatch = false;
    static inline Event<> OnTurnChanged;
    static inline Event<BallPoolPlayer&> OnPlayerInitialized;

    static bool initialized() { return !players.empty(); }
    // Null when there is no such player.
    static BallPoolPlayer* mainPlayer();
    static BallPoolPlayer* otherPlayer();
    static BallPoolPlayer* currentPlayer();
    static BallPoolPlayer* GetWinner();
    static BallPoolPlayer* GetLoser();

    static void SetTurn(int newTurnId);
    static void ChangeTurn();
    static void SetWinner(int winnerId);
    /// Ends the match; the players, the turn and the coins stay.
    static void Deactivate();

    /// The stake.
    static int prize();
    /// Ignored when negative, or without players.
    static void setPrize(int stake);
    /// Takes the stake from both at the start; pays the winner twice the stake at the end.
    static void UpdateCouns(bool startGame);
    static void ReturnMainPlayerCouns();
    static void SetMainPlayerWinnerCouns();
    /// Hands the local player's coins back to the player hub.
    static void SaveCoins();

    virtual void OnDeactivate() = 0;
    virtual void SetActiveBalls(const std::vector<Handle<Ball>>& tableBalls);
    virtual void SavePrize(int stake);
    virtual int GetPrize() const;

    std::optional<QStringList> GetActiveBallsIds() const;
    void SetCoins(int value) { coins = value; }
    void SetTheme(int value) { theme = value; }
    Routine DownloadAvatar();
};

} // namespace korvi
