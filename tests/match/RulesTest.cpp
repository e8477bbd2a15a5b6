/*
 * Plays shots through the pool rules without physics and checks who plays next, who wins and what
 * the local player is told. seat() builds two players and the game state for a stage, play()
 * reports a shot's contacts, cushions and pocketed balls to the logic and reads the outcome back,
 * and the fixture collects messages and banners from the core's events. Players, turn and game
 * state are shared statics, so a test calls seat() for a fresh start and leaves it out to carry on
 * from the shot before.
 */
#include "match/BallPoolGameManager.h"
#include "match/OctaroPoolGameLogic.h"
#include "match/OctaroPoolPlayer.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

// The order matters: seat() treats the stages after Open as those where the groups are settled.
enum Stage { Break, Open, OnSolids, OnStripes, OnBlack };
// Seen from the shooter. The first three tell how the next turn begins, the last two end the game.
enum Outcome { Keeps, Passes, BallInHand, Wins, Loses };
constexpr int nothing = -1;

// Ball 0 is the cue ball, 1 to 7 are solids, 8 is the black and 9 to 15 are stripes. The pocketed
// balls stand in the order in which they fall.
struct Shot {
    Stage stage;
    int firstContact;
    std::vector<int> pocketed;
    int cushions = 0;
    bool runsOutOfTime = false;
};

struct Ruling {
    Shot shot;
    Outcome outcome;
    // What Ann reads when she is the shooter; the next field is what she reads when Bob is.
    QString toShooter;
    QString toOpponent;
    /// The local player's group, as the banner names it.
    QString bannerToShooter{};
    QString bannerToOpponent{};
};

/// The local player Ann against Bob, with a core that only collects the messages.
class Rules : public EngineFixture {
protected:
    Rules() {
        BallPoolGameManager::instance = core;
        listen(core.OnSetGameInfo,
               [this](const QString& text, bool isCenter) { messages.emplace_back(text, isCenter); });
        listen(core.OnDecideBallType, [this](const QString& text) { banner = text; });
    }

    // Makes new players and a new state, so nothing carries over from an earlier row. Returns the
    // shooter for further changes, valid until the next call replaces the players.
    OctaroPoolPlayer& seat(int shooterId, Stage stage) {
        const auto player = [](int id, const QString& name) {
            return std::make_shared<OctaroPoolPlayer>(id, name, 0, Texture(), "", 0, 1, 0);
        };
        const std::array players{player(0, "Ann"), player(1, "Bob")};
        BallPoolPlayer::players = {players[0], players[1]};
        BallPoolPlayer::SetTurn(shooterId);
        state = {};
        state.tableIsOpened = stage == Break;
        state.playersHasBallType = stage > Open;
        state.cueBallInHand = false;
        if (stage > Open) {
            // Each player gets one flag, and false has to mean the other group: for OnSolids both
            // calls pass false, leaving the shooter with solids and the opponent with stripes.
            // OnBlack passes false too, so that shooter has cleared the solids.
            players[shooterId]->setIsStripes(stage == OnStripes);
            players[1 - shooterId]->setIsSolids(stage == OnStripes);
        }
        players[shooterId]->isBlack = stage == OnBlack;
        // Emptied last, so that whatever the set-up raises is not taken for the shot's message.
        messages.clear();
        banner.clear();
        return *players[shooterId];
    }

    Outcome play(const Shot& shot) {
        if (shot.runsOutOfTime) {
            // Fetched before the time ends, because turnId may point to the other player
            // afterwards.
            const BallPoolPlayer& shooter = *BallPoolPlayer::players[static_cast<std::size_t>(BallPoolPlayer::turnId)];
            core.EndTime();
            if (shooter.myTurn) return Keeps;
            return state.cueBallInHand ? BallInHand : Passes;
        }
        // Becomes true when the shot ends the game. It is looked at before the turn, since a
        // finished game has a winner and no next shooter.
        bool flag = false;
        rules.RessetState();
        if (shot.firstContact != nothing) {
            rules.OnCueBallHitBall(0, shot.firstContact);
            rules.OnCueBallHitBall(0, 3); // only the first contact counts
        }
        // Each cushion contact comes from a different ball, numbered from 0.
        for (int i = 0; i < shot.cushions; ++i) rules.OnBallHitBoard(i);
        for (const int ball : shot.pocketed) rules.OnBallInPocket(ball, flag);
        // The first argument tells whether the black went down during this shot.
        rules.OnEndShot(std::ranges::count(shot.pocketed, 8) > 0, flag);
        if (flag) return BallPoolPlayer::GetWinner()->myTurn ? Wins : Loses;
        if (!state.needToChangeTurn) return Keeps;
        return state.cueBallInHand ? BallInHand : Passes;
    }

    BallPoolGameManager core;
    OctaroPoolGameLogic rules;
    OctaroPoolGameState& state = OctaroPoolGameLogic::gameState();
    std::vector<std::pair<QString, bool>> messages;
    QString banner;
};

// The expected rulings by stage. On the break with nothing pocketed, four balls at the cushions
// pass the turn, while three count as weak and give ball in hand. With the groups settled, an own
// ball among the pocketed ones keeps the turn: on solids {9, 1} keeps it and {9} passes it. The
// texts are compared to the last space, and a quiet shot still expects one message, an empty one.
std::vector<Ruling> rulings() {
    const QString scratch = "You pocketed the cue ball, \nBob has cue ball in hand";
    const QString theirScratch = "Bob pocketed the cue ball, \n You have cue ball in hand";
    const QString weak = "Break up of balls was weak, \nBob has cue ball in hand";
    const QString theirWeak = "Break up of balls was weak, \nYou have cue ball in hand";
    const QString early = "You pocketed the black ball ";
    const QString theirEarly = "Bob pocketed the black ball ";
    // clang-format off
    return {
        {{Break, 1, {9}}, Keeps, " ", " "},
        {{Break, 1, {}, 4}, Passes, " ", " "},
        {{Break, 1, {}, 3}, BallInHand, weak, theirWeak},
        {{Break, 8, {2}, 9}, BallInHand, " ", " "},
        {{Break, 1, {0}, 1}, BallInHand, scratch, theirScratch},
        {{Break, 1, {2, 8}}, Loses, early, theirEarly},

        {{Open, 9, {2}}, Keeps, "", "", "You are Solid!", "You are Stripes!"},
        {{Open, 1, {10}}, Keeps, "", "", "You are Stripes!", "You are Solid!"},
        {{Open, 9, {}}, Passes, "", ""},
        {{Open, 9, {8}}, Loses, early, theirEarly},
        {{Open, 8, {}}, BallInHand, "You need to hit solids or stripes ball\nBob has cue ball in hand",
                                    "Bob need to hit solids or stripes ball, \nYou have cue ball in hand"},

        {{OnSolids, 7, {9, 1}}, Keeps, "", ""},
        {{OnSolids, 7, {1, 0}}, BallInHand, scratch, theirScratch},
        {{OnSolids, 7, {7, 8}}, Loses, early, theirEarly},
        {{OnSolids, 7, {9}}, Passes, "You need to pocket solids ball", "Bob need to pocket solids ball"},
        {{OnSolids, 9, {1}}, BallInHand, "You need to hit solids ball\nBob has cue ball in hand",
                                         "Bob need to hit solids ball, \nYou have cue ball in hand"},
        {{OnStripes, 15, {7}}, Passes, "You need to pocket stripes ball", "Bob need to pocket stripes ball"},
        {{OnStripes, nothing, {}}, BallInHand, "You need to hit stripes ball\nBob has cue ball in hand",
                                               "Bob need to hit stripes ball, \nYou have cue ball in hand"},

        {{OnBlack, 8, {8}}, Wins, "", ""},
        {{OnBlack, 8, {8, 0}}, Loses, early + "with cue ball", theirEarly + "with cue ball"},
        {{OnBlack, 8, {9}}, Passes, "You need to pocket black ball", "Bob need to pocket black ball"},
        {{OnBlack, 9, {}}, BallInHand, "You need to hit black ball",
                                       "Bob need to hit black ball, \nYou have cue ball in hand"},

        {{OnSolids, nothing, {}, 0, true}, BallInHand, "You run out of time\nBob has cue ball in hand",
                                                       "Bob run out of time, \nYou have cue ball in hand "},
        {{OnBlack, nothing, {}, 0, true}, BallInHand, "You run out of time\nBob has cue ball in hand",
                                                      "Bob run out of time, \nYou have cue ball in hand "},
    };
    // clang-format on
}

TEST_F(Rules, EveryShotGetsItsOutcomeAndOneMessageForEitherShooter) {
    int row = 0;
    for (const auto& [shot, outcome, toShooter, toOpponent, bannerToShooter, bannerToOpponent] : rulings()) {
        // Ann is the local player in both runs, so with Bob shooting she must get the texts meant
        // for the opponent.
        for (const int shooterId : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", shooter " << shooterId);
            seat(shooterId, shot.stage);
            EXPECT_EQ(play(shot), outcome);
            const bool centred = outcome == Wins || outcome == Loses;
            // A list of exactly one pair also fails when a second message arrives. Only messages
            // that end the game are centred.
            EXPECT_THAT(messages, testing::ElementsAre(std::pair(shooterId == 0 ? toShooter : toOpponent, centred)));
            EXPECT_EQ(banner, shooterId == 0 ? bannerToShooter : bannerToOpponent);
        }
        ++row;
    }
}

TEST_F(Rules, TheFirstBallAfterTheBreakDecidesTheGroupsEvenOnAFoul) {
    const OctaroPoolPlayer& bob = seat(1, Break);
    play({Break, 1, {9}});
    EXPECT_FALSE(state.playersHasBallType);

    // Goes on from the break without seat(). Ball 10 falls before ball 2, so Bob gets stripes, and
    // the cue ball going down afterwards makes it a foul without undoing that.
    EXPECT_EQ(play({Open, 1, {10, 2, 0}}), BallInHand);
    EXPECT_TRUE(bob.isStripes && OctaroPoolPlayer::mainPlayer()->isSolids);
    EXPECT_EQ(banner, "You are Solid!");

    seat(0, Open);
    play({Open, 1, {10}});
    EXPECT_EQ(banner, "You are Stripes!");
}

TEST_F(Rules, AClearedGroupCountsFromTheNextShotOn) {
    // With this mark set, the end of the shot can move the player on to the black. Pocketing 7 and
    // 8 together therefore comes too early and loses, while 7 alone lets the next shot win with 8.
    seat(0, OnSolids).checkIsBlackInEnd = true;
    EXPECT_EQ(play({OnSolids, 7, {7, 8}}), Loses);

    seat(0, OnSolids).checkIsBlackInEnd = true;
    EXPECT_EQ(play({OnSolids, 7, {7}}), Keeps);
    EXPECT_EQ(play({OnBlack, 8, {8}}), Wins);
}

TEST_F(Rules, AFollowerTimesOutOnlyOnTheReceivedClock) {
    BallPoolGameLogic::playMode = PlayMode::OnLine;
    seat(1, OnSolids);
    core.OnEndShot({}); // Bob keeps the turn
    // A minute on the local clock must not end Bob's turn; the received time of 1 does.
    for (int second = 0; second < 60; ++second) core.CallOnUpdateTime(1);
    EXPECT_EQ(BallPoolPlayer::turnId, 1);
    core.SetPlayTime(1);
    EXPECT_EQ(BallPoolPlayer::turnId, 0);
}

} // namespace
} // namespace korvi::test
