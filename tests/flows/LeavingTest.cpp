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
}

bool isHome(const Side& side) {
    return side.seen["scene"] == "menu" && side.seen["screen"] == "home" && side.seen["overlays"].empty();
}

int sent(const ScriptedServer& gateway, const QByteArray& method, const QString& path) {
    return static_cast<int>(std::ranges::count_if(gateway.requests, [&](const ScriptedServer::Request& request) {
        return request.method == method && request.path == path;
    }));
}

// Ben leaves before Ann sits down, while the server takes his requests and answers none: he leaves the table with his
// report's first attempt and is home before the session check has answered, and then told that the server cannot be
// reached. The report goes on behind him; once the server answers it, his coins are those of its record, which the
// operator has changed meanwhile.
TEST(Leaving, TheWayHomeDoesNotWaitForAStalledServer) {
    ScriptedServer gateway;
    Json config = SilentListener::shortTimeouts(2);
    config["server"]["repeatAttempts"] = 10; // so that the report outlasts the stall
    // Shorter than the session check takes to go out: the game's clock stands still while a request is unanswered.
    config["account"]["homeWait"] = 0.2;
    Duel duel(1, config, nullptr, &gateway);
    Side& ben = duel.ben;
    ASSERT_NO_FATAL_FAILURE(seatBenAlone(duel));
    duel.runUntil("Ben's stake", [&] { return sent(gateway, "PUT", "/v1/user") > 0; });
    gateway.stalls = [](const ScriptedServer::Request&) { return true; };
    duel.tap(ben, "hud.leave");
    duel.tap(ben, "dialog.ok");
    duel.runUntil(
        "Ben at home", [&] { return isHome(ben); }, 8);
    EXPECT_EQ(sent(gateway, "PUT", "/v1/game/endgame"), 1);
    duel.runUntil("Ben told", [&] { return ben.shows("You are not connected to the internet."); });
    duel.server.operate({"coins", ben.id, QString::number(start / 2)});
    EXPECT_EQ(ben.seen["coins"], start - fee); // the stake comes back when the server says so

    gateway.stalls = [](const ScriptedServer::Request&) { return false; };
    gateway.release();
    // Plus the stake, if the server held one for him.
    duel.runUntil("Ben's coins", [&] { return ben.seen["coins"] != start - fee; });
    EXPECT_EQ(ben.seen["coins"], duel.coinsOf(ben));
    EXPECT_THAT(duel.coinsOf(ben), testing::AnyOf(start / 2, start / 2 + fee));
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
    for (int look = 0; look < 12; ++look) { // her table begins behind the result, and says nothing over it
        duel.run(0.5);
        ASSERT_FALSE(ann.shows("Your turn!") || ann.shows("Your opponent's turn!")) << look;
    }
    duel.tap(ann, "result.home");
    duel.runUntil("Ann at home", [&] { return ann.offers("home.oneOnOne"); });
    EXPECT_EQ(duel.coinsOf(ann), start);
    EXPECT_EQ(ann.seen["coins"], start);
}

// Ben leaves a match under way. Ann's report of her win reaches the server, which pays her the pot, but its answer is
// lost; the report sent again finds the match settled already. Her result screen still shows the win.
TEST(Leaving, AWinWhoseReportIsAnsweredOnlyTheSecondTimeStaysAWin) {
    std::unique_ptr<FaultProxy> proxy;
    Duel duel(proxy);
    Side& ann = duel.ann;
    proxy->arm({"PUT", "/v1/game/endgame", 1, FaultProxy::Fault::dropReply});
    duel.meetAtTable();
    duel.tap(duel.ben, "hud.leave");
    duel.tap(duel.ben, "dialog.ok");
    duel.runUntil("Ann's result", [&] { return ann.offers("result.home"); });
    duel.runUntil("Ann's report sent again", [&] { return proxy->count("PUT", "/v1/game/endgame") == 2; });
    duel.run(2);
    EXPECT_EQ(duel.coinsOf(ann), start + fee);
    EXPECT_TRUE(ann.shows("You won!")) << ann.seen["texts"];
    EXPECT_FALSE(ann.shows("Your stake is back"));
}

} // namespace
} // namespace korvi::test
