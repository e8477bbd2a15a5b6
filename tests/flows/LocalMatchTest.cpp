/*
 * Plays matches that need no second device, against the computer or between two players on one
 * screen, driving the game by taps and commands and judging it by the JSON looks it gives back. A
 * match is entered from the home screen and then moved on by waiting for a turn and asking for an
 * assisted shot, until a look names a winner. Whole matches feed each look into a running tally
 * and check that the player's account is unchanged. The other tests cover turn time-outs, pauses,
 * the HUD and the replay of stored shots, also after a restart.
 */
#include "support/Device.h"

#include "platform/Files.h"

#include <QFile>

#include <numeric>
#include <ranges>

namespace korvi::test {
namespace {

constexpr double ballRadius = 0.04;
constexpr double halfLength = 1.4; // of the cloth, from cushion to cushion
constexpr double halfWidth = 0.7;

// A winner of -1 stands for a match still undecided.
bool isOver(const Json& look) { return look["winner"] != -1; }

// A finished match ends the wait too, so a caller that needs a turn must know that the match
// cannot be over yet.
Json waitForTurn(Device& device) {
    return device.waitUntil(
        "a turn or a result",
        [](const Json& look) { return look["scene"] == "table" && (look["canShoot"] == true || isOver(look)); }, 300);
}

void sitDown(Device& device, const QString& mode) {
    device.waitForScreen("home");
    device.tap(mode);
    device.waitForScreen("hud");
}

/// What a run of matches did, shot by shot, as seen between looks.
struct Tally {
    // Begins with a zero for the first match, so nextMatch() is called only before the second and
    // later ones.
    std::vector<int> shotsPerMatch{0};
    int pocketingShots = 0;
    int opponentsShots = 0; // the computer's, or the second player's
    int opponentsPocketingShots = 0;
    int timeOuts = 0;

    // Compares each look with the one before. A change from rest to motion counts a stroke and
    // notes how many balls are down; the change back to rest compares again. With 3 down at the
    // stroke and 5 at rest, that is one pocketing shot, not two.
    void see(const Json& look) {
        const bool moving = look.value("moving", false);
        int pocketed = 0; // object balls
        // The cue ball comes first and is skipped, so pocketing it alone does not make a pocketing
        // shot.
        for (const Json& ball : look.value("balls", Json::array()) | std::views::drop(1))
            pocketed += ball["pocket"] != -1;
        if (moving && !moving_) {
            ++shotsPerMatch.back();
            pocketedAtStroke_ = pocketed;
            // Kept from the stroke, because the turn may have passed on by the time the balls
            // rest.
            opponentShoots_ = look["myTurn"] == false;
            opponentsShots += opponentShoots_;
        }
        if (!moving && moving_ && pocketed > pocketedAtStroke_) {
            ++pocketingShots;
            opponentsPocketingShots += opponentShoots_;
        }
        moving_ = moving;
        const bool ranOut = jsonField<QStringList>(look, "texts").join('\n').contains("run out of time");
        // The message stays on view over several looks; only the look where it appears counts.
        timeOuts += ranOut && !ranOut_;
        ranOut_ = ranOut;
    }
    void nextMatch() {
        // Otherwise a match that ended in motion would have its last shot closed by the first look
        // at the next table. The other two fields are set anew at each stroke.
        shotsPerMatch.push_back(0);
        moving_ = ranOut_ = false;
    }
    void report(const char* mode) const {
        std::vector<int> shots = shotsPerMatch;
        std::ranges::sort(shots);
        const int all = std::accumulate(shots.begin(), shots.end(), 0);
        // For an even number of matches the median is the upper of the middle two: of 10, 12, 20
        // and 30 shots it gives 20.
        std::printf("%s: %zu matches, median %d shots, %d of %d shots (%.1f %%) pocket a ball, of the opponent's %d "
                    "of %d; %d turns ran out\n",
                    mode, shots.size(), shots[shots.size() / 2], pocketingShots, all, 100.0 * pocketingShots / all,
                    opponentsPocketingShots, opponentsShots, timeOuts);
    }

private:
    bool moving_ = false;
    bool ranOut_ = false;
    bool opponentShoots_ = false;
    int pocketedAtStroke_ = 0;
};

/// Gives the last look. No ball may be lost on the way.
Json playToTheEnd(Device& device, Tally& tally) {
    for (int shot = 0; shot < 200; ++shot) {
        const Json look = device.waitUntil(
            "a turn or a result",
            [&tally](const Json& seen) {
                // The tally is fed inside the condition, as the balls' motion shows only in the
                // looks taken while waiting.
                tally.see(seen);
                return seen["scene"] == "table" && (seen["canShoot"] == true || isOver(seen));
            },
            300);
        for (const Json& ball : look["balls"]) {
            // Within the cushions' noses, and not up on a rail; a ball hanging in a jaw reaches no further.
            const bool onTheCloth = std::abs(ball["x"].get<double>()) <= halfLength &&
                                    std::abs(ball["z"].get<double>()) <= halfWidth &&
                                    std::abs(ball["y"].get<double>() - ballRadius) < ballRadius / 4;
            EXPECT_TRUE(onTheCloth || ball["pocket"] != -1) << ball;
        }
        if (isOver(look)) return look;
        device.ask({{"do", "assist"}});
    }
    throw std::runtime_error("the match does not end");
}

void leave(Device& device) {
    device.tap("hud.leave");
    device.tap("dialog.ok");
    device.waitForScreen("home");
}

// The parameter is the home screen's control that starts the match.
class WholeMatch : public testing::TestWithParam<const char*> {};

/// KORVI_MATCHES plays that many, each with its own seed, and prints how they went.
TEST_P(WholeMatch, EndsWithAWinnerAndLeavesTheAccountAlone) {
    Tally tally;
    // An unset or non-numeric variable reads as 0, which still plays one match.
    for (int seed = 1; seed <= std::max(1, qEnvironmentVariableIntValue("KORVI_MATCHES")); ++seed) {
        SCOPED_TRACE(seed);
        if (seed > 1) tally.nextMatch();
        Device device({"--seed", QString::number(seed)});
        sitDown(device, GetParam());
        const QString account = device.server().userIds().value(0);
        const auto before = device.server().user(account);
        const Json coins = device.look()["coins"];
        EXPECT_EQ(device.ask({{"do", "audit"}})["mismatches"], Json::array());

        const Json end = playToTheEnd(device, tally);
        EXPECT_GT(tally.shotsPerMatch.back(), 0);
        EXPECT_NE(end["balls"][8]["pocket"], -1);
        device.waitForScreen("result");
        EXPECT_FALSE(device.offers("result.rematch"));
        EXPECT_FALSE(device.shows("0")) << "there is no pot";
        device.tap("result.home");
        device.waitForScreen("home");
        EXPECT_EQ(device.look()["coins"], coins);
        EXPECT_EQ(device.server().user(account), before);
    }
    tally.report(GetParam());
}

INSTANTIATE_TEST_SUITE_P(LocalMatch, WholeMatch, testing::Values("home.computer", "home.twoPlayers"));

TEST(LocalMatch, ATimeOutPassesTheTurnWithBallInHand) {
    Device device({}, {{"match", {{"turnSeconds", 3}}}});
    sitDown(device, "home.twoPlayers");
    waitForTurn(device);
    device.ask({{"do", "assist"}});
    const Json before = waitForTurn(device);
    // Outlasts the 3-second turn that has just begun.
    device.run(3.2);
    const Json after = waitForTurn(device);
    EXPECT_NE(after["myTurn"], before["myTurn"]);
    EXPECT_EQ(after["ballInHand"], true);
    EXPECT_THAT(jsonField<QStringList>(after, "texts").join('\n').toStdString(), testing::HasSubstr("run out of time"));
}

/// A turn too short for the computer to line its shot up: what it was laying out is never struck later.
TEST(LocalMatch, TheComputerStrikesOnlyInItsOwnTurn) {
    Device device({}, {{"match", {{"turnSeconds", 1.5}}}});
    sitDown(device, "home.computer");
    int timeOuts = 0;
    bool wasMine = false;
    for (int turns = 0; turns < 8;) {
        const Json look = device.look();
        if (isOver(look)) break;
        const bool mine = look["myTurn"] == true;
        EXPECT_FALSE(mine && look["moving"] == true) << "a shot in the player's turn, which the player never takes";
        // Counts a turn once, at its first look. Ball in hand at that moment is taken as the sign
        // that the computer ran out of time.
        if (mine && !wasMine) {
            ++turns;
            timeOuts += look["ballInHand"] == true;
        }
        wasMine = mine;
        device.run(0.1);
    }
    // Without a single time-out the check above would have passed without meeting the case it is
    // for.
    EXPECT_GT(timeOuts, 0);
}

TEST(LocalMatch, OnlyALongPauseCountsAsLeaving) {
    Device device;
    sitDown(device, "home.twoPlayers");
    // The limit lies between the two pauses. The shorter must come first, since the longer one
    // ends the match.
    for (const auto& [pause, scene] : {std::pair(25.5, "table"), std::pair(26.1, "menu")}) {
        device.ask({{"do", "pause"}, {"paused", true}});
        device.run(pause);
        device.ask({{"do", "pause"}, {"paused", false}});
        device.run(0.1);
        EXPECT_EQ(device.look()["scene"], scene);
    }
}

TEST(LocalMatch, TheHudChatsSharesShowsCardsAndRemembersTheShotMode) {
    Device device;
    sitDown(device, "home.twoPlayers");

    device.tap("hud.chat");
    device.tap("quickChat.texts.25.send");
    device.waitForScreen("hud");
    EXPECT_TRUE(device.shows("Unlucky"));
    device.run(2.1);
    EXPECT_FALSE(device.shows("Unlucky"));

    device.tap("hud.opponent.card");
    EXPECT_FALSE(device.offers("opponentCard.addFriend"));
    device.back();

    device.tap("hud.share");
    device.run(0.1);
    EXPECT_TRUE(QFile::exists(device.dataFolder() + "/Cache/korvi_shared_img.png"));

    // The shot button is missing while shots go off by themselves. Switching that off here and
    // finding the button needed in the next match shows that the choice was kept.
    EXPECT_FALSE(device.offers("hud.shot"));
    device.tap("hud.autoShot");
    device.back();
    EXPECT_TRUE(device.shows("Do you want to leave the game?"));
    device.tap("dialog.cancel");
    leave(device);

    sitDown(device, "home.twoPlayers");
    waitForTurn(device);
    device.tap("hud.assist");
    device.run(5);
    EXPECT_EQ(device.look()["moving"], false) << "a laid-out shot waits for the button";
    device.tap("hud.shot");
    device.run(0.1);
    EXPECT_EQ(device.look()["moving"], true);
}

TEST(LocalMatch, AReplayEndsWhereTheShotsDidAlsoAfterARestart) {
    Device device;
    sitDown(device, "home.twoPlayers");
    std::vector<Json> tables;
    // Each table is stored after its shot has come to rest, so tables[0] is where the first shot
    // ended, not the opening rack.
    for (waitForTurn(device); tables.size() < 3; tables.push_back(waitForTurn(device)["balls"]))
        device.ask({{"do", "assist"}});
    leave(device);
    device.quit();
    device.launch();

    sitDown(device, "home.replay");
    for (const Json& table : tables) {
        device.tap("replay.play");
        Json last; // the next entry loads as soon as this one has ended
        // The play button is gone while an entry runs. The last look without it is at most one 0.1
        // step old when the entry ends, hence the tolerance of half a radius, 0.02, below.
        for (Json look = device.look(); !jsonField<QStringList>(look, "controls").contains("replay.play");
             look = device.look()) {
            last = look["balls"];
            device.run(0.1);
        }
        for (int id = 1; id <= 15; ++id) {
            EXPECT_EQ(last[id]["pocket"], table[id]["pocket"]) << id;
            // For a pocketed ball only the pocket has to agree, not where it lies.
            if (table[id]["pocket"] != -1) continue;
            for (const char* axis : {"x", "z"})
                EXPECT_NEAR(last[id][axis].get<double>(), table[id][axis].get<double>(), ballRadius / 2) << id;
        }
    }
    // After the third and last entry the picker is back at the first.
    EXPECT_TRUE(device.shows("Replay 0"));
    device.tap("replay.picker");
    device.tap("replay.entries.2.pick");
    device.waitForScreen("hud");
    EXPECT_TRUE(device.shows("Replay 2"));

    device.quit();
    const QString impulses = device.dataFolder() + "/SavedData/KeyValueStorage/String/Impulse_";
    // Changed while the game is not running, so that it meets the gap and the unreadable entry on
    // its next launch. Entry 2 stays whole.
    ASSERT_TRUE(QFile::remove(impulses + "0.dat"));
    ASSERT_TRUE(platform::replaceFile(impulses + "1.dat", "[(0.1, 0.04;z]"));
    device.launch();
    sitDown(device, "home.replay");
    device.tap("replay.play");
    device.waitForText("Replay 1", 0.5); // a missing entry is skipped
    device.tap("replay.play");
    device.waitForText("Replay 2", 0.5); // and so is a damaged one
    // Skipping stops at the next entry and does not start it: the button is still there and
    // nothing moves.
    EXPECT_TRUE(device.offers("replay.play"));
    EXPECT_EQ(device.look()["moving"], false);
}

} // namespace
} // namespace korvi::test
