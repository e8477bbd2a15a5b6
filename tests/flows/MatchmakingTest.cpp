/*
 * Walks one player, or a pair, from the home screen through the choice of stake and the search to
 * the table or back home. Single-player tests drive a Device with its own server; the others use a
 * Duel, whose two sides, Ann and Ben, talk through proxies that can count or refuse messages.
 * Screens are read from the devices and coins mostly from the server's accounts, so a wrong charge
 * shows even where the screen looks right.
 */
#include "support/Duel.h"

namespace korvi::test {
namespace {

constexpr int start = Duel::startingCoins;
constexpr int fee = Duel::fee;
constexpr const char* opponentReady = "Your Opponent is ready...";

const Json shortWait{{"online", {{"waitForPlayerToJoinTime", 3}}}};

TEST(Matchmaking, TheFeeOfThePageInViewDecidesWhoMayPlay) {
    Device game;
    game.waitForScreen("home");
    // The game is quit and launched again so that it starts from the 2000 coins just set on the
    // server.
    game.server().operate({"coins", game.server().userIds().first(), "2000"});
    game.quit();
    game.launch();
    // Two steps reach the third page, whose fee is above 2000; one step back gives a page that
    // 2000 coins can pay for.
    for (const char* control : {"home.oneOnOne", "themes.next", "themes.next", "themes.play"}) game.tap(control);
    game.waitForText("You do not have enough coins.");

    for (const char* control : {"dialog.cancel", "themes.previous", "themes.play"}) game.tap(control);
    game.waitForScreen("search");
    EXPECT_TRUE(game.shows("2000"));
    game.back();
    game.waitForScreen("home");
    // A search that outlived the way home would find its computer player during this run, and the
    // screen or the coins would change.
    game.run(25);
    EXPECT_EQ(game.look()["screen"], "home"); // no computer player turns up after all
    EXPECT_EQ(game.look()["coins"], 2000);
}

TEST(Matchmaking, TheComputerTakesAnEmptySeatAndItsResultIsReported) {
    Device game({}, shortWait);
    game.waitForScreen("home");
    const int coins = game.look()["coins"];
    game.tap("home.oneOnOne");
    game.tap("themes.play");
    game.waitForText(opponentReady);
    EXPECT_FALSE(game.offers("search.back"));
    game.waitForText("2000"); // both stakes are in the pot

    // The fallbacks count a missing field as "not my move" and "not decided". A winner of 0 is
    // this device's own player, and a negative one means that the match is still open.
    const auto isMyMove = [](const Json& seen) { return jsonField(seen, "canShoot", false); };
    const auto isDecided = [](const Json& seen) { return jsonField(seen, "winner", -1) >= 0; };
    // The wait ends on the player's own turn or on a result, so the computer's turns pass inside
    // it. The result is tested before a shot is asked for, so a finished match gets no further
    // shot.
    while (!isDecided(game.waitUntil(
        "a turn", [&](const Json& seen) { return isMyMove(seen) || isDecided(seen); }, 300)))
        game.ask({{"do", "assist"}});
    const bool won = game.look()["winner"] == 0;
    game.tap("result.home");
    game.waitForScreen("home");
    // Home does not wait for the report; the coins there follow the server's record once it has the result.
    game.waitUntil("the result at home", [&](const Json& seen) { return seen["coins"] == coins + (won ? fee : -fee); });
    const Json account = game.server().user(game.server().userIds().first());
    EXPECT_EQ(account["gamesPlayed"], 1);
    EXPECT_EQ(account["gamesWon"], won ? 1 : 0);
}

TEST(Matchmaking, APersonWhoArrivesAsTheComputerSitsDownGetsOneMatchWithOneFirstTurn) {
    Duel duel(1, shortWait);
    duel.search(duel.ann);
    // Ben stops one tap short of searching, so that his arrival can be timed to the moment the
    // computer's stake shows on Ann's screen.
    duel.tap(duel.ben, "home.oneOnOne");
    duel.runUntil("the computer's stake",
                  [&] { return duel.ann.shows(opponentReady) && duel.ann.shows("Winner takes"); });
    duel.tap(duel.ben, "themes.play");
    duel.runUntil("both tables",
                  [&] { return duel.ann.seen["scene"] == "table" && duel.ben.seen["scene"] == "table"; });
    duel.nextShooter();
    EXPECT_THAT(duel.disagreements(), testing::IsEmpty());
    // The messages are counted at the proxies, because a second start could still leave both
    // tables in agreement.
    EXPECT_EQ(duel.ann.proxy.received("OnOpponenStartToPlay"), 1);
    EXPECT_EQ(duel.ben.proxy.received("OnOpponenInGameScene"), 1);
    // One fee is gone: Ann pays for the match with Ben and nothing for the computer's short stay.
    EXPECT_EQ(duel.coinsOf(duel.ann), start - fee);
}

TEST(Matchmaking, TheSearchGoesOnAtNoChargeWhenTheOtherIsKilledBeforeTheTable) {
    Duel duel;
    duel.search(duel.ann);
    duel.search(duel.ben);
    duel.runUntil("the stakes", [&] { return duel.ann.shows("Winner takes"); });
    duel.ben.game.kill();
    // The way back is withdrawn while an opponent is there, so its return marks that Ann is
    // searching again.
    duel.runUntil("a new search", [&] { return duel.ann.offers("search.back"); });
    EXPECT_FALSE(duel.ann.shows("Winner takes"));
    EXPECT_TRUE(duel.ann.shows("1000"));
    // The stakes were on view but not yet taken: both accounts, even that of the killed game, are
    // untouched.
    EXPECT_EQ(duel.coinsOf(duel.ann), start);
    EXPECT_EQ(duel.coinsOf(duel.ben), start);

    duel.server.kill();
    duel.tap(duel.ann, "dialog.ok");
    duel.runUntil("home", [&] { return duel.ann.offers("home.oneOnOne"); });
}

TEST(Matchmaking, ARefusedSeatEndsTheSearchAtNoCharge) {
    Duel duel;
    // Set before the search begins, so that the first seat asked for is already refused.
    duel.ann.proxy.refusesSeats = true;
    duel.tap(duel.ann, "home.oneOnOne");
    duel.tap(duel.ann, "themes.play");
    duel.runUntil("the refusal", [&] { return duel.ann.shows("Something went wrong"); });
    duel.tap(duel.ann, "dialog.ok");
    duel.runUntil("home", [&] { return duel.ann.offers("home.oneOnOne"); });
    EXPECT_EQ(duel.ann.seen["screen"], "home");
    duel.run(25);
    EXPECT_EQ(duel.ann.seen["screen"], "home") << "no computer player turns up after all";
    EXPECT_EQ(duel.coinsOf(duel.ann), start);
    EXPECT_EQ(duel.ann.seen["coins"], start);
}

TEST(Matchmaking, AnUnreachableRoomServiceOffersToRetryOrGoHome) {
    Device game({}, {{"online", {{"roomService", "{0}/nowhere"}, {"connectedToServiceWaitTime", 1}}}});
    // The retry fails as well, which brings the dialog up a second time for the cancel that leads
    // home.
    for (const char* control : {"home.oneOnOne", "themes.play", "bigDialog.ok", "bigDialog.cancel"}) game.tap(control);
    game.waitForScreen("home");
}

} // namespace
} // namespace korvi::test
