/*
 * Plays through the tournament from entering it to the prize, with one device, with two in a Duel,
 * or through a gateway that fails on purpose. States that would take many matches are written
 * straight into the server's database, and the operator's end-tournament command ends a tournament
 * at once. The game does not notice such a change by itself on an open leaderboard, so the tests
 * reopen the screen or start the game again before they look.
 */
#include "flows/AccountSteps.h"
#include "support/Duel.h"
#include "support/Python.h"

#include <QRegularExpression>

namespace korvi::test {
namespace {

/// Puts the server in a state that playing would take too long to reach.
void arrange(const LocalServer& server, const QString& sql) {
    // The script prints its {} only after the SQL has run, so waiting for that line holds the test
    // until the change is in the database.
    Python("import sqlite3, sys; sqlite3.connect(sys.argv[1]).executescript(sys.argv[2]); print('{}')",
           {server.dataFolder() + "/korvi.sqlite", sql})
        .nextLine();
}

void enter(Device& device) {
    device.tap("home.tournament");
    device.tap("tournament.enter");
    device.waitForScreen("leaderboard");
}

// Leaving the leaderboard and coming back makes it load again. Once a tournament is entered, the
// home button leads straight to the leaderboard, without the enter button.
void reopen(Device& device) {
    device.tap("leaderboard.back");
    device.tap("home.tournament");
    device.waitForScreen("leaderboard");
}

QStringList textsOf(Device& device) { return jsonField<QStringList>(device.look(), "texts"); }

TEST(Tournament, TwoPlayersPlayForPointsAndTheWinnerIsPaidOnceWhenItEnds) {
    Duel duel;
    for (Duel::Side* side : {&duel.ann, &duel.ben}) enter(side->game);
    for (Duel::Side* side : {&duel.ann, &duel.ben}) {
        duel.tap(*side, "leaderboard.play");
        duel.run(1);
    }
    Duel::Side& winner = duel.decideQuickly();
    for (Duel::Side* side : {&duel.ann, &duel.ben}) {
        duel.tap(*side, "result.home");
        side->game.waitForScreen("leaderboard");
        // Both devices must show the same standings. One match is played, so 49 of 50 are left, as
        // 40 are after the ten games of the next test.
        EXPECT_THAT(textsOf(side->game), testing::IsSupersetOf({"100", "20", "49/50", "9"}));
        // Neither the winner nor the loser has gained or lost coins by the match itself.
        EXPECT_EQ(duel.coinsOf(*side), Duel::startingCoins);
    }

    duel.server.operate({"end-tournament"});
    winner.game.waitForText("$50000");
    duel.opponentOf(winner).game.waitForText("$30000");
    winner.game.tap("reward.close");
    winner.game.waitForScreen("home");
    EXPECT_EQ(winner.game.look()["coins"], Duel::startingCoins + 50'000);

    // The next profile update, for an advertisement's coins, keeps the prize.
    constexpr int adReward = 1000;
    winner.game.tap("home.freeCoins");
    winner.game.run(5.1);
    winner.game.tap("ad.close");
    answer(winner.game, "You have received 1000 coins");
    // Gives the profile update time to reach the server before its coins are read.
    winner.game.run(2);
    EXPECT_EQ(duel.coinsOf(winner), Duel::startingCoins + 50'000 + adReward);

    winner.game.quit();
    winner.game.launch();
    winner.game.waitForControl("home.tournament");
    // Leaves time for a second reward to appear, so that its absence means something.
    winner.game.run(1);
    EXPECT_FALSE(winner.game.offers("reward.close"));
    EXPECT_EQ(duel.coinsOf(winner), Duel::startingCoins + 50'000 + adReward);
}

TEST(Tournament, TheDailyLimitDisablesPlayAndAnUnrankedPlayerGetsAPlainResult) {
    Device device;
    enter(device);
    EXPECT_TRUE(device.shows("Nobody has points yet. Play the first match!"));
    EXPECT_TRUE(device.offers("leaderboard.play"));
    // Counts from 1 to 10 and joins that with the entries. The one player here gets ten games
    // stamped with the present time in milliseconds, which uses up the day's limit while 40 of the
    // 50 remain.
    arrange(device.server(),
            "WITH RECURSIVE n(i) AS (VALUES (1) UNION SELECT i + 1 FROM n WHERE i < 10) "
            "INSERT INTO tournamentGames SELECT tournament, userId, unixepoch() * 1000 FROM tournamentEntries, n");
    reopen(device);
    EXPECT_TRUE(device.shows("40/50"));
    EXPECT_FALSE(device.offers("leaderboard.play"));

    // The game is closed while the tournament ends, so the result has to come at the next start.
    // Without points there is no rank, shown as "--", and no prize.
    device.quit();
    device.server().operate({"end-tournament"});
    device.launch();
    device.waitForText("$0");
    EXPECT_TRUE(device.shows("--"));
}

TEST(Tournament, AFailedJoinSaysSoAndLeavesTheEnterButton) {
    Device device;
    device.tap("home.tournament");
    device.waitForScreen("tournament");
    // The screen still offers the tournament that ends here, so joining it must fail.
    device.server().operate({"end-tournament"});
    device.tap("tournament.enter");
    answer(device, "Something went wrong");
    EXPECT_TRUE(device.offers("tournament.enter"));

    device.tap("tournament.back");
    enter(device); // the next one, and with no result of the one that was never entered
    EXPECT_FALSE(device.offers("reward.close"));
}

TEST(Tournament, AScreenThatCannotLoadSaysSo) {
    LocalServer server;
    ScriptedServer gateway;
    const auto forward = ScriptedServer::forwardingTo(server);
    bool fails = true;
    // Only the tournament request fails; the rest goes to the real server, so that the game can
    // sign in and reach its home screen. The flag is captured by reference, and clearing it later
    // repairs the gateway while the game runs.
    gateway.script = [&](const ScriptedServer::Request& request) {
        if (fails && request.path.startsWith("/v1/game/usersTournament/")) return ScriptedServer::reply("{}", 500);
        return forward(request);
    };
    Device device({"--server", gateway.url()});
    device.tap("home.tournament");
    device.waitForText("Something went wrong");
    fails = false;
    device.tap("dialog.ok");
    device.waitForScreen("home");
    device.tap("home.tournament");
    device.waitForScreen("tournament");
}

TEST(Tournament, TheCountdownIgnoresTheDevicesClock) {
    Device device;
    device.waitForControl("home.tournament");
    // One day, two hours and thirty minutes from now. The spare half hour keeps the display at
    // "01d 02h" while the test runs, and the pattern leaves minutes and seconds open.
    arrange(device.server(), "UPDATE tournaments SET endTime = (unixepoch() + 86400 + 2 * 3600 + 1800) * 1000");
    device.quit();
    device.launch();
    // The clock is wrong by hours both before the home button is up and after it. A countdown that
    // used it would not show 02h.
    device.ask({{"do", "skewClock"}, {"hours", -7}});
    device.waitForControl("home.tournament");
    device.ask({{"do", "skewClock"}, {"hours", 12}});
    device.run(1.5);
    EXPECT_EQ(textsOf(device).filter(QRegularExpression(R"(^Ends in : 01d 02h \d\dm \d\ds$)")).size(), 1);
}

TEST(Tournament, AHugeLeaderboardKeepsOnlyItsVisibleRowsAndPinsThePlayersOwn) {
    Device device({}, {{"account", {{"gamesServiceName", "Ann"}}}});
    enter(device);
    // Each rival's points are the number in his id, so "u7" has 7. With 5000 points Ann has 4999
    // rivals above her, and Rival 5000, who ties with her, also goes ahead: that makes her 5001st,
    // far below the rows on view. The name filter keeps her from being entered twice.
    arrange(device.server(),
            "UPDATE tournamentEntries SET points = 5000, lastGame = 2;"
            "WITH RECURSIVE n(i) AS (VALUES (1) UNION SELECT i + 1 FROM n WHERE i < 9999) "
            "INSERT INTO users (id, userName, name, loginType) SELECT 'u' || i, 'u' || i, 'Rival ' || i, 3 FROM n;"
            "INSERT INTO tournamentEntries SELECT tournaments.id, users.id, substr(users.id, 2), 1, 0 "
            "FROM tournaments, users WHERE name LIKE 'Rival %'");
    reopen(device);
    EXPECT_THAT(textsOf(device), testing::IsSupersetOf({"Rival 9999", "Ann", "5001"}));
    // The list has 9999 rivals, so a count below 20 shows that rows out of view have no texts.
    EXPECT_LT(textsOf(device).filter("Rival").size(), 20);

    device.tap("leaderboard.list.1.stats");
    device.tap("leaderboardCard.addFriend");
    device.waitForControl("leaderboardCard.removeFriend");
}

TEST(Tournament, AGuestIsWarnedOnce) {
    Device device({}, withoutGamesService);
    answer(device, guestOffer);
    device.tap("home.tournament");
    device.tap("bigDialog.ok");
    // Accepting the warning leads to the settings. The second tap on the tournament must then open
    // it with no dialog between.
    device.tap("settings.back");
    device.tap("home.tournament");
    device.waitForScreen("tournament");
}

} // namespace
} // namespace korvi::test
