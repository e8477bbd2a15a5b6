/*
 * Checks how a match ends when one side falls silent without saying goodbye. In the first test a
 * SilentOpponent takes the seat and does only what it is told, while Ann's game has to notice the
 * silence and claim the win. In the second a real game is paused, as if put in the background, and
 * finds the match lost when it comes back. Both compare the outcome with the server's accounts.
 */
#include "support/Duel.h"
#include "support/SilentOpponent.h"

namespace korvi::test {
namespace {

constexpr int start = Duel::startingCoins;
constexpr int fee = Duel::fee;

void pause(Duel::Side& side, bool paused) { side.game.ask({{"do", "pause"}, {"paused", paused}}); }

// The server's record follows the result on screen with some delay, so the amount is awaited
// rather than read once; it also appears in the description of the wait.
void waitForCoins(Duel& duel, const Duel::Side& side, int coins) {
    duel.runUntil(QString("%1 coins on the server").arg(coins), [&] { return duel.coinsOf(side) == coins; });
}

// With the limits turned down from a minute to seconds.
TEST(OnlineSilence, AnOpponentWhoStopsPlayingLosesThePot) {
    const Json quickLimits{{"match", {{"turnSeconds", 4}, {"silentTurnMarginSeconds", 2}, {"silentShotSeconds", 3}}}};
    struct Silence {
        // Names the case in the trace of a failure.
        const char* what;
        bool reachesTable;
        // Empty if the opponent is to start no shot.
        QString shot;
        int winnersCoins; // the stake back, and the loser's too once it has sat down at the table
    };
    const std::vector<Silence> silences{
        {"it sends no clock on its turn", true, "", start + fee},
        {"it starts a shot and never stops it", true, "[(-0.78, 0.04, 0);(1, 0, 0)]", start + fee},
        {"it never reaches the table, which holds the cue", false, "", start},
    };
    for (const Silence& silence : silences) {
        SCOPED_TRACE(silence.what);
        // A new duel for each case, so that Ann's coins begin at start again.
        Duel duel(1, quickLimits);
        SilentOpponent silent(duel.server);
        silent.reachesTable = silence.reachesTable;
        // Read before the match, because the silent account is judged by its change and not by an
        // assumed balance.
        const int silentCoins = duel.server.user(silent.id)["currentGold"];
        duel.search(duel.ann);
        silent.sitDown();
        duel.runUntil("the table", [&] { return duel.ann.seen["scene"] == "table"; });
        if (!silence.shot.isEmpty()) {
            duel.run(1); // as a player would take to aim
            silent.startShot(silence.shot);
            // The shot must be rolling on Ann's table before the silence counts; otherwise the
            // case would repeat the one about the turn.
            duel.runUntil("the copied shot", [&] { return duel.ann.is("moving"); });
        }
        duel.runUntil("the win", [&] { return duel.ann.winner() == 0; });
        EXPECT_TRUE(duel.ann.shows("Silent has left the game"));
        waitForCoins(duel, duel.ann, silence.winnersCoins);
        // One that sat down owes its stake, whether or not it ever paid it.
        EXPECT_EQ(duel.server.user(silent.id)["currentGold"], silentCoins - (silence.reachesTable ? fee : 0));
    }
}

TEST(OnlineSilence, AGameLeftInTheBackgroundLosesItsSeatAndTheMatch) {
    Duel duel(1, {{"online", {{"backgroundTimeout", 2}}}});
    duel.meetAtTable();
    pause(duel.ben, true);
    duel.runUntil("Ann's win", [&] { return duel.ann.winner() == 0; });
    waitForCoins(duel, duel.ann, start + fee);
    // Ben's game has to run again before it can show the dialog and take the tap.
    pause(duel.ben, false);
    duel.tap(duel.ben, "dialog.ok");
    duel.runUntil("Ben at home", [&] { return duel.ben.offers("home.oneOnOne"); });
    EXPECT_EQ(duel.coinsOf(duel.ben), start - fee);
}

} // namespace
} // namespace korvi::test
