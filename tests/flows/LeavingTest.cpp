#include "support/Duel.h"
#include "support/SilentListener.h"

namespace korvi::test {
namespace {

using Side = Duel::Side;

constexpr int start = Duel::startingCoins;
constexpr int fee = Duel::fee;

/// Ben at the table; Ann, who hears of the start late, still in the hand-over.
void seatBenAlone(Duel& duel) {
    duel.ann.proxy.delay = 4;
    duel.search(duel.ann);
    duel.search(duel.ben);
    duel.runUntil("Ben's table", [&] { return duel.ben.seen["scene"] == "table"; });
    ASSERT_NE(duel.ann.seen["scene"], "table");
    duel.runUntil("Ben's stake on the server", [&] { return duel.coinsOf(duel.ben) == start - fee; });
}

int reportsSent(const ScriptedServer& gateway) {
    return static_cast<int>(std::ranges::count_if(
        gateway.requests, [](const ScriptedServer::Request& request) { return request.path == "/v1/game/endgame"; }));
}

// Ben leaves before Ann sits down, while the server takes his requests and answers none: he leaves the table with his
// report's first attempt, waits for no answer, and is told in the menu that the server cannot be reached. The report
// goes on behind him; once the server answers it, his coins are those of its record, which the operator has changed
// meanwhile.
TEST(Leaving, TheWayHomeDoesNotWaitForAStalledServer) {
    ScriptedServer gateway;
    Json config = SilentListener::shortTimeouts(2);
    config["server"]["repeatAttempts"] = 10; // so that the report outlasts the stall
    Duel duel(1, config, nullptr, &gateway);
    Side& ben = duel.ben;
    ASSERT_NO_FATAL_FAILURE(seatBenAlone(duel));
    gateway.stalls = [](const ScriptedServer::Request&) { return true; };
    duel.tap(ben, "hud.leave");
    duel.tap(ben, "dialog.ok");
    duel.runUntil(
        "Ben in the menu", [&] { return ben.seen["scene"] == "menu"; }, 8);
    EXPECT_EQ(reportsSent(gateway), 1);
    duel.runUntil("Ben told", [&] { return ben.shows("You are not connected to the internet."); });
    duel.server.operate({"coins", ben.id, QString::number(start / 2)});
    EXPECT_EQ(ben.seen["coins"], start - fee); // the stake comes back when the server says so

    gateway.stalls = [](const ScriptedServer::Request&) { return false; };
    gateway.release();
    duel.runUntil("Ben's coins", [&] { return ben.seen["coins"] == start / 2 + fee; });
    EXPECT_EQ(duel.coinsOf(ben), start / 2 + fee);
}

// Ben leaves before Ann sits down. Ann comes to the table and finds him gone: there was no match, and her result
// screen says that her stake came back, which is all that the server gives her.
TEST(Leaving, TheOneWhoStaysIsToldThatTheStakeCameBack) {
    Duel duel;
    Side& ann = duel.ann;
    ASSERT_NO_FATAL_FAILURE(seatBenAlone(duel));
    duel.tap(duel.ben, "hud.leave");
    duel.tap(duel.ben, "dialog.ok");
    duel.runUntil("Ann's result", [&] { return ann.offers("result.home"); });
    EXPECT_TRUE(ann.shows("Your stake is back"));
    EXPECT_FALSE(ann.shows("You won!"));
    EXPECT_TRUE(ann.shows(QString::number(fee))) << ann.seen["texts"];
    duel.tap(ann, "result.home");
    duel.runUntil("Ann at home", [&] { return ann.offers("home.oneOnOne"); });
    EXPECT_EQ(duel.coinsOf(ann), start);
    EXPECT_EQ(ann.seen["coins"], start);
}

} // namespace
} // namespace korvi::test
