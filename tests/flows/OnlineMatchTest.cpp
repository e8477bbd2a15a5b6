#include "support/Duel.h"

namespace korvi::test {
namespace {

using testing::IsEmpty;
using Side = Duel::Side;

constexpr int start = Duel::startingCoins;
constexpr int fee = Duel::fee;

// The shot number is ignored: assisted play asks the same of the game whatever the shot.
Json assisted(int) { return {{"do", "assist"}}; }

// The tests here keep the yaw between 0 and 360 and the power at no more than 1.
Json stroke(double yaw, double power) { return {{"do", "shoot"}, {"yaw", yaw}, {"power", power}}; }

// The tap only starts the way home, so the wait for a home control has to follow before anything
// there is read.
void goHome(Duel& duel, Side& side) {
    duel.tap(side, "result.home");
    duel.runUntil("home", [&] { return side.offers("home.oneOnOne"); });
}

/// Odd seeds break weakly and play wild shots first; every third plays through a slow network. KORVI_ONLINE_MATCHES
/// sets how many are played (two by default).
class SeededMatch : public testing::TestWithParam<int> {};

TEST_P(SeededMatch, BothDevicesAgreeAfterEveryShot) {
    const int seed = GetParam();
    Duel duel(seed);
    for (Side* side : {&duel.ann, &duel.ben}) {
        // Set before the two meet, so the whole match runs at this speed. Seed 3 gets a delay of
        // 0.3 and a jitter of 0.15; seed 2 gets none.
        side->proxy.delay = seed % 3 == 0 ? 0.3 : 0;
        side->proxy.jitter = side->proxy.delay / 2;
    }
    duel.meetAtTable();
    Random random(static_cast<std::uint32_t>(seed));
    const int shots = duel.playOut([&](int shot) {
        // Shots 0 to 8 of an odd seed are random; from shot 9 on the assisted strokes bring the
        // match to an end.
        if (seed % 2 == 0 || shot > 8) return assisted(shot);
        // The break keeps within 2 of a yaw of 90 and below full power, unlike the wild shots
        // after it, which go in any direction.
        if (shot == 0) return stroke(random.range(88.0f, 92.0f), random.range(0.15f, 0.7f));
        Json wild = stroke(random.range(0.0f, 360.0f), random.range(0.1f, 1.0f));
        // With each part within 0.7, the offset from the centre is at most about 0.99.
        wild["spin"] = {random.range(-0.7f, 0.7f), random.range(-0.7f, 0.7f)};
        return wild;
    });
    std::printf("%d shots, %d of them with disagreements\n", shots, duel.disagreeingShots);
    const Side& winner = duel.ann.winner() == 0 ? duel.ann : duel.ben;
    // Only the room's master reports, and on a slow link its copy of the last shot may end a little later.
    duel.runUntil("the pot", [&] { return duel.coinsOf(winner) == start + fee; });
    EXPECT_EQ(duel.coinsOf(duel.opponentOf(winner)), start - fee);
}

// An unset variable reads as 0, which the maximum lifts to 2, giving seeds 2 and 3: one assisted
// match on a fast link and one wild match on a slow one. A value of 5 gives seeds 2 to 6.
INSTANTIATE_TEST_SUITE_P(Online, SeededMatch,
                         testing::Range(2, 2 + std::max(2, qEnvironmentVariableIntValue("KORVI_ONLINE_MATCHES"))));

TEST(OnlineMatch, RematchesKeepBothAccountsRightAndADepartureCancelsOne) {
    Duel duel;
    duel.meetAtTable();
    // Looking up a side that never won adds it with 0, so the sums below also hold when one side
    // takes both matches.
    std::map<const Side*, int> wins;
    ++wins[&duel.decideQuickly()];
    duel.tap(duel.ben, "result.rematch");
    duel.tap(duel.ann, "result.rematch");
    // The old result has to vanish on both sides first, or the next call could take it for the
    // result of the new match.
    duel.runUntil("the new table", [&] { return duel.ann.winner() < 0 && duel.ben.winner() < 0; });
    ++wins[&duel.decideQuickly()];

    // Ann asks and then leaves without an answer, which must take the offer away from Ben too.
    duel.tap(duel.ann, "result.rematch");
    goHome(duel, duel.ann);
    EXPECT_FALSE(duel.ben.offers("result.rematch"));
    goHome(duel, duel.ben);
    for (const Side* side : {&duel.ann, &duel.ben}) {
        // Two matches cost two fees, and each win brings in a pot of two. Two wins end at start +
        // 2 * fee, one at start, none at start - 2 * fee.
        EXPECT_EQ(duel.coinsOf(*side), start - 2 * fee + 2 * fee * wins[side]);
        EXPECT_EQ(side->seen["coins"], duel.coinsOf(*side));
        EXPECT_EQ(duel.account(*side)["gamesPlayed"], 2);
        EXPECT_EQ(duel.account(*side)["gamesWon"], wins[side]);
    }
}

// The loser gives up on the winner's answer; the winner, whose game has heard nothing since the result, asks after
// all. Neither table opens again, and the coins stay as the match left them.
TEST(OnlineMatch, ARematchAskGivenUpOnIsNotStartedByALateAnswer) {
    Duel duel(1, {{"online", {{"rematchAnswerTime", 4}}}});
    duel.meetAtTable();
    Side& winner = duel.decideQuickly();
    Side& loser = duel.opponentOf(winner);
    duel.runUntil("the result", [&] { return winner.offers("result.rematch") && loser.offers("result.rematch"); });
    // With the winner held still, the loser's ask meets no answer and its wait of 4 runs out.
    winner.standsStill = true;
    duel.tap(loser, "result.rematch");
    duel.runUntil("the withdrawal", [&] { return loser.shows("Your opponent did not answer."); });
    duel.tap(loser, "dialog.ok");
    // The winner asks before the duel runs on, so its ask and the loser's withdrawal cross.
    winner.standsStill = false;
    winner.game.tap("result.rematch");
    duel.run(8); // longer than the coins take to fly into a new pot
    for (const Side* side : {&duel.ann, &duel.ben}) {
        EXPECT_EQ(side->seen["scene"], "table");
        // A winner still set on both sides means that the old match is the one on the table; a
        // rematch would have cleared it.
        EXPECT_GE(side->winner(), 0) << "a rematch has begun on one side only";
        EXPECT_TRUE(side->offers("result.home"));
        EXPECT_FALSE(side->offers("result.rematch"));
    }
    EXPECT_EQ(duel.coinsOf(winner), start + fee);
    EXPECT_EQ(duel.coinsOf(loser), start - fee);
    for (const Side* side : {&duel.ann, &duel.ben}) EXPECT_EQ(side->seen["coins"], duel.coinsOf(*side));
    goHome(duel, loser);
}

TEST(OnlineMatch, TimeOutBallInHandAndChatAreMirroredBetween2DAnd3D) {
    Duel duel(1, {{"match", {{"turnSeconds", 8}}}});
    // Ben alone switches to 3D, so every comparison of the two tables is also one between the two
    // kinds of graphics.
    for (const char* control : {"home.settings", "settings.graphics3D", "settings.back"}) duel.tap(duel.ben, control);
    duel.meetAtTable();
    // Either side may have the first turn, so the roles come from the duel and not from the names.
    Side& idler = *duel.nextShooter();
    Side& other = duel.opponentOf(idler);
    duel.tap(idler, "hud.chat");
    duel.tap(idler, "quickChat.texts.2.send");
    duel.runUntil("the chat line", [&] { return other.shows("Good Luck!"); });

    // The idler only chats and never shoots; its 8 seconds run out and the turn passes to the
    // other side with the ball in hand.
    duel.runUntil("the time-out", [&] { return other.is("canShoot"); });
    EXPECT_TRUE(other.is("ballInHand"));
    EXPECT_THAT(duel.disagreements(), IsEmpty());
    // A copy, taken before the assisted shot is asked for, because the view it comes from changes
    // as the duel runs.
    const Json spot = idler.seen["balls"][0];
    other.game.ask(assisted(0)); // which puts the ball elsewhere first
    // Awaited apart from the shot, so that the placing itself must be seen on the idler's table
    // before any ball rolls.
    duel.runUntil("the ball to be put down", [&] { return idler.seen["balls"][0] != spot; });
    duel.runUntil("the shot", [&] { return idler.is("moving"); });
    duel.nextShooter();
    EXPECT_THAT(duel.disagreements(), IsEmpty());
}

TEST(OnlineMatch, WhoeverStaysWinsWhenTheOtherIsKilledInMidShot) {
    Duel duel;
    duel.meetAtTable();
    Side& shooter = *duel.nextShooter();
    Side& survivor = duel.opponentOf(shooter);
    shooter.game.ask(stroke(90, 1));
    // Long enough for the full-power shot to be under way on both tables, and short enough for the
    // balls to be still rolling.
    duel.run(2);
    shooter.game.kill();
    goHome(duel, survivor);
    EXPECT_EQ(survivor.seen["coins"], start + fee);
    EXPECT_EQ(duel.coinsOf(survivor), start + fee);
    EXPECT_EQ(duel.coinsOf(shooter), start - fee);
}

TEST(OnlineMatch, ALostConnectionIsToldAndNeverPaid) {
    Duel duel;
    duel.meetAtTable();
    // Ann gets a dialog and loses her stake, while Ben, who is still connected, is led to a result
    // and gets the pot.
    duel.ann.proxy.cut();
    duel.tap(duel.ann, "dialog.ok");
    goHome(duel, duel.ben);
    EXPECT_EQ(duel.coinsOf(duel.ann), start - fee);
    EXPECT_EQ(duel.coinsOf(duel.ben), start + fee);

    duel.meetAtTable(); // Ann has reconnected by herself
    duel.server.kill();
    // With the server gone there are no accounts to compare; it is enough that both games find
    // their way back to the menu.
    for (Side* side : {&duel.ann, &duel.ben}) duel.tap(*side, "dialog.ok");
    duel.runUntil("the menu", [&] { return duel.ann.seen["scene"] == "menu" && duel.ben.seen["scene"] == "menu"; });
}

TEST(OnlineMatch, BadMessagesChangeNothing) {
    // Message names with their arguments as JSON text. Each text parses, so the trouble lies in
    // the content: an unknown name, a missing argument or one of the wrong type, a number far out
    // of range, a list of the wrong length, or a string whose inner format is broken.
    const std::vector<std::pair<const char*, const char*>> messages{
        {"NoSuchMessage", "[]"},
        {"OnSendTime", "null"},
        {"OnSendTime", "[2]"},
        {"OnSendTime", R"(["2", false])"},
        {"OnSendTime", "[1e300, false]"},
        {"OnOpponenStartToPlay", "[7]"},
        {"OnRequestRematch", R"(["not;a;profile", true])"},
        {"OnSendCueControl", "[1e30, 0, [0, 0], 0, 0]"},
        {"OnForceSendCueControl", "[0, 0, [0], 0, 0]"},
        {"SetBallPosition", "[[50, 0, 0]]"},
        {"SelectBallPosition", "[[null, 0, 0]]"},
        {"OnMoveBall", "[[0, -3, 0]]"},
        {"StartSimulate", R"(["[(NaN, 0, 0);(1, 0, 0)]"])"},
        {"SetMechanicalStatesFromNetwork", R"([16, "[0;-1;-2;z;z;z]"])"},
        {"SetMechanicalStatesFromNetwork", R"([-1, "[0;-1;-2;z;z;z]"])"},
        {"SetMechanicalStatesFromNetwork", R"([3, "[0.1;99;99;z"])"},
        {"WaitAndStopMoveFromNetwork", "[-1]"},
        {"WaitAndStopMoveFromNetwork", "[1e9]"},
        {"SendMessageToOpponent", "[26, true]"},
        {"SendMessageToOpponent", "[-1, false]"},
        {"SendOpponentCueURL", R"(["999"])"},
        {"SendOpponentTableURLs", R"(["file:///etc/passwd", "", "red"])"},
        {"EndSimulate", R"([""])"},
    };
    Duel duel;
    // Every message goes to both sides, and the run afterwards gives the games time to act on them
    // before anything is compared.
    const auto bombard = [&] {
        for (const auto& [name, arguments] : messages)
            for (Side* side : {&duel.ann, &duel.ben}) side->proxy.inject(name, parseJson(arguments));
        duel.run(0.5);
    };
    // The searches are started by hand because the first volley must land before the table opens,
    // which meetAtTable would wait for.
    duel.search(duel.ann);
    duel.search(duel.ben);
    duel.run(2.5);
    bombard(); // without a table
    Side& shooter = *duel.nextShooter();
    bombard(); // while aiming
    EXPECT_THAT(duel.disagreements(), IsEmpty());
    shooter.game.ask(stroke(90, 1));
    duel.run(1.5);
    bombard(); // in mid-shot
    // Getting to a next turn shows that the shot still came to rest on both sides after the
    // volley.
    duel.nextShooter();
    EXPECT_THAT(duel.disagreements(), IsEmpty());
}

} // namespace
} // namespace korvi::test
