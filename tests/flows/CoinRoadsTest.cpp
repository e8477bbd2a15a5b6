#include "support/Duel.h"

namespace korvi::test {
namespace {

using Side = Duel::Side;

constexpr int start = Duel::startingCoins;
constexpr int fee = Duel::fee;

void goHome(Duel& duel, Side& side) {
    duel.tap(side, "result.home");
    duel.runUntil("home", [&] { return side.offers("home.oneOnOne"); });
}

/// Ben at the table; Ann, still in the hand-over, then stands still, so that she never sits down nor reports.
void seatBenAlone(Duel& duel) {
    duel.ann.proxy.delay = 4; // Ann hears of the start late
    duel.search(duel.ann);
    duel.search(duel.ben);
    duel.runUntil("Ben's table", [&] { return duel.ben.seen["scene"] == "table"; });
    ASSERT_NE(duel.ann.seen["scene"], "table");
    duel.ann.standsStill = true;
}

// Ben leaves before Ann has sat down; Ann comes to the table and finds him gone. There was no match: each keeps the
// own stake, and neither gets the other's.
TEST(CoinRoads, LeavingBeforeTheOpponentReachesTheTableGivesTheStakeBack) {
    Duel duel;
    duel.ann.proxy.delay = 4; // Ann hears of the start late, so she is still in the hand-over
    duel.search(duel.ann);
    duel.search(duel.ben);
    duel.runUntil("Ben's table", [&] { return duel.ben.seen["scene"] == "table"; });
    ASSERT_NE(duel.ann.seen["scene"], "table");
    duel.tap(duel.ben, "hud.leave");
    duel.tap(duel.ben, "dialog.ok");
    duel.runUntil("Ben at home", [&] { return duel.ben.offers("home.oneOnOne"); });
    goHome(duel, duel.ann);
    for (const Side* side : {&duel.ann, &duel.ben}) {
        EXPECT_EQ(duel.coinsOf(*side), start);
        EXPECT_EQ(side->seen["coins"], start);
        EXPECT_EQ(duel.account(*side)["gamesPlayed"], 0);
    }
}

// Once both have sat down, leaving forfeits the stake to the one who stays. When both leave at once, nobody is left to
// name a winner, and both stakes are lost.
TEST(CoinRoads, LeavingAStartedMatchForfeitsTheStake) {
    for (const bool bothLeave : {false, true}) {
        Duel duel;
        duel.meetAtTable();
        std::vector<Side*> leaving{&duel.ann};
        if (bothLeave) leaving.push_back(&duel.ben);
        for (Side* side : leaving) duel.tap(*side, "hud.leave");
        for (Side* side : leaving) side->game.tap("dialog.ok");
        if (!bothLeave) goHome(duel, duel.ben);
        duel.runUntil("both at home",
                      [&] { return duel.ann.offers("home.oneOnOne") && duel.ben.offers("home.oneOnOne"); });
        EXPECT_EQ(duel.coinsOf(duel.ann), start - fee);
        EXPECT_EQ(duel.coinsOf(duel.ben), bothLeave ? start - fee : start + fee);
        for (const Side* side : {&duel.ann, &duel.ben}) EXPECT_EQ(side->seen["coins"], duel.coinsOf(*side));
    }
}

TEST(CoinRoads, LeavingTheComputerThatTookTheEmptySeatForfeitsTheStake) {
    Device game({}, {{"online", {{"waitForPlayerToJoinTime", 3}}}});
    game.waitForScreen("home");
    for (const char* control : {"home.oneOnOne", "themes.play", "hud.leave", "dialog.ok"}) game.tap(control);
    game.waitForScreen("home");
    EXPECT_EQ(game.look()["coins"], start - fee);
    EXPECT_EQ(game.server().user(game.server().userIds().first())["currentGold"], start - fee);
}

TEST(CoinRoads, TheWinnerOfARematchIsPaidOnceWhenTheResultReachesTheServerLate) {
    ScriptedServer gateway;
    Duel duel(1, Json::object(), &gateway);
    Side &ann = duel.ann, &ben = duel.ben;
    // Ann, the room's master, reports the match. Her report is held back while Ben, who won, is asked for a rematch,
    // accepts, and polls for the result in vain: the test plays that inside the gateway, before it answers her. Her
    // game stands still meanwhile, so the proxy asks in her name.
    bool isHeld = false;
    gateway.beforeAnswer = [&](const ScriptedServer::Request& request) {
        if (request.path != "/v1/game/endgame" || std::exchange(isHeld, true)) return;
        ann.standsStill = true;
        duel.runUntil("Ben's result", [&] { return ben.offers("result.rematch"); });
        ben.proxy.inject("OnRequestRematch", ben.proxy.lastArguments("OnOpponenReadToPlay"));
        duel.tap(ben, "result.rematch");
        duel.runUntil("Ben's wait for the result", [&] { return ben.shows("Something went wrong"); });
        EXPECT_EQ(duel.coinsOf(ben), start - fee);
        ann.standsStill = false;
    };
    duel.meetAtTable();
    ASSERT_EQ(duel.nextShooter(), &ann) << "the black on the break loses, and the loser must be the one who reports";
    for (Side* side : {&ann, &ben}) side->game.ask(Duel::blackOverAPocket());
    ann.game.ask(Duel::potTheBlack());
    duel.runUntil("the result", [&] { return isHeld && ann.winner() == 1; });
    EXPECT_EQ(duel.coinsOf(ben), start + fee);

    duel.tap(ben, "dialog.ok");
    duel.tap(ben, "result.rematch");
    duel.runUntil("Ben's new table", [&] { return ben.seen["scene"] == "table" && ben.winner() < 0; });
    duel.run(1);
    // The pot of two stakes, once. Ann's wish came from the proxy, never through the relay, so the server has opened
    // no next match to hold Ben's stake for; the table shows it taken, and a played match would take it.
    EXPECT_EQ(duel.coinsOf(ben), start + fee);
    EXPECT_EQ(ben.seen["coins"], start);
    EXPECT_EQ(duel.coinsOf(ann), start - fee);
}

// Ben's link to the relay drops at the table before Ann sits down: there was no match, and his own report, the only
// one, gets his stake back.
TEST(CoinRoads, LosingTheConnectionBeforeTheOpponentSitsDownGivesTheStakeBack) {
    Duel duel;
    seatBenAlone(duel);
    duel.ben.proxy.cut();
    duel.runUntil("Ben told", [&] { return duel.ben.shows("The connection to the match was lost."); });
    duel.tap(duel.ben, "dialog.ok");
    duel.runUntil("Ben at home", [&] { return duel.ben.offers("home.oneOnOne"); });
    for (const Side* side : {&duel.ann, &duel.ben}) EXPECT_EQ(duel.coinsOf(*side), start);
    EXPECT_EQ(duel.ben.seen["coins"], start);
}

// Ben's arrival has passed the relay, which seats him, but not yet reached Ann when she leaves. Whatever the server
// makes of it, no coin is made or lost, and each device shows what the server holds.
TEST(CoinRoads, LeavingAsTheOpponentSitsDownMakesNoCoins) {
    Duel duel;
    duel.search(duel.ann);
    duel.search(duel.ben);
    duel.runUntil("Ann's start", [&] { return duel.ann.proxy.received("OnOpponenStartToPlay") == 1; });
    duel.ann.proxy.delay = 12; // what Ben says from now on reaches Ann late
    duel.runUntil("Ann's table", [&] { return duel.ann.seen["scene"] == "table"; });
    duel.runUntil("Ben seated Ann", [&] { return duel.ben.proxy.received("OnOpponenInGameScene") == 1; });
    duel.tap(duel.ann, "hud.leave");
    duel.tap(duel.ann, "dialog.ok");
    duel.runUntil("Ann at home", [&] { return duel.ann.offers("home.oneOnOne"); });
    duel.runUntil("Ben's result", [&] { return duel.ben.offers("result.home"); });
    goHome(duel, duel.ben);
    EXPECT_EQ(duel.coinsOf(duel.ann) + duel.coinsOf(duel.ben), 2 * start);
    for (const Side* side : {&duel.ann, &duel.ben}) EXPECT_EQ(side->seen["coins"], duel.coinsOf(*side));
}

/// Ann, the room's master, pots the black on the break; then both ask for a rematch, Ben first.
void annLosesAndBothAskForARematch(Duel& duel) {
    Side &ann = duel.ann, &ben = duel.ben;
    duel.meetAtTable();
    ASSERT_EQ(duel.nextShooter(), &ann) << "the loser must be the one who reports";
    for (Side* side : {&ann, &ben}) side->game.ask(Duel::blackOverAPocket());
    ann.game.ask(Duel::potTheBlack());
    duel.runUntil("the result", [&] { return ann.winner() == 1 && ben.winner() >= 0; });
    duel.tap(ben, "result.rematch");
    duel.tap(ann, "result.rematch");
}

// The master's result report meets one HTTP 500: it is sent again, the winner is paid, and the rematch goes on.
TEST(CoinRoads, AResultReportThatFailsOnceIsSentAgain) {
    ScriptedServer gateway;
    Duel duel(1, Json::object(), &gateway);
    Side &ann = duel.ann, &ben = duel.ben;
    const auto forward = ScriptedServer::forwardingTo(duel.server);
    bool failed = false;
    gateway.script = [&](const ScriptedServer::Request& request) {
        if (request.path == "/v1/game/endgame" && !std::exchange(failed, true)) return ScriptedServer::reply("{}", 500);
        return forward(request);
    };
    ASSERT_NO_FATAL_FAILURE(annLosesAndBothAskForARematch(duel));
    duel.runUntil("the new table", [&] {
        return ann.seen["scene"] == "table" && ann.winner() < 0 && ben.seen["scene"] == "table" && ben.winner() < 0;
    });
    EXPECT_TRUE(failed);
    EXPECT_EQ(duel.coinsOf(ben), start); // the pot, less the next stake
    EXPECT_EQ(duel.coinsOf(ann), start - 2 * fee);
}

// Ann's profile update for the rematch reaches the server, but its answer is lost: she goes home, and the server
// gives up the stake that the table never took.
TEST(CoinRoads, ARematchWhoseStakeIsNotConfirmedTakesNothing) {
    ScriptedServer gateway;
    Duel duel(1, Json::object(), &gateway);
    Side& ann = duel.ann;
    const auto forward = ScriptedServer::forwardingTo(duel.server);
    bool reported = false;
    bool lost = false;
    gateway.script = [&](const ScriptedServer::Request& request) {
        reported = reported || request.path == "/v1/game/endgame";
        const QByteArray answer = forward(request);
        const bool isUpdate = request.method == "PUT" && request.path == "/v1/user";
        if (reported && isUpdate && !std::exchange(lost, true)) return ScriptedServer::reply("{}", 500);
        return answer;
    };
    ASSERT_NO_FATAL_FAILURE(annLosesAndBothAskForARematch(duel));
    duel.runUntil("Ann at home", [&] { return ann.offers("home.oneOnOne"); });
    duel.run(2);
    EXPECT_TRUE(lost);
    EXPECT_EQ(duel.coinsOf(ann), start - fee);
    EXPECT_EQ(ann.seen["coins"], start - fee);
}

// A friend's acceptance reaches Ben at the table before Ann sits down, and he leaves for the friend's room: that
// leaves the match as the leave button does.
TEST(CoinRoads, LeavingForAFriendRoomBeforeTheOpponentSitsDownGivesTheStakeBack) {
    Duel duel;
    seatBenAlone(duel);
    duel.server.operate({"push", duel.ben.id, "notificationType=1", "name=Cleo", "roomId=room", "themeIndex=0"});
    duel.runUntil("the acceptance", [&] { return duel.ben.offers("notification.ok"); });
    duel.tap(duel.ben, "notification.ok");
    duel.runUntil("Ben asked", [&] { return duel.ben.offers("dialog.ok"); });
    duel.tap(duel.ben, "dialog.ok");
    duel.runUntil("Ben off the table", [&] { return duel.ben.seen["scene"] != "table"; });
    duel.run(3);
    for (const Side* side : {&duel.ann, &duel.ben}) EXPECT_EQ(duel.coinsOf(*side), start);
    EXPECT_EQ(duel.ben.seen["coins"], start);
}

} // namespace
} // namespace korvi::test
