// The server's record is the one truth about coins, whatever the link or the timing of the games does.
#include "support/Duel.h"
#include "support/SilentOpponent.h"

namespace korvi::test {
namespace {

using Side = Duel::Side;
using Fault = FaultProxy::Fault;

constexpr int start = Duel::startingCoins;
constexpr int fee = Duel::fee;
constexpr auto profileUpdate = "/v1/user";
constexpr auto resultReport = "/v1/game/endgame";
constexpr auto purchase = "/v1/game/purchaseCue";

/// For the next request of that kind.
FaultProxy::Rule next(const FaultProxy& proxy, const QByteArray& method, const QString& path, Fault fault) {
    return {method, path, proxy.count(method, path) + 1, fault};
}

/// Every attempt at the report, since the game sends it again when no answer comes.
void holdTheReports(FaultProxy& proxy) {
    constexpr int attempts = 20;
    for (int nth = 1; nth <= attempts; ++nth) proxy.arm({"PUT", resultReport, nth, Fault::hold});
}

void goHome(Duel& duel, Side& side) {
    duel.tap(side, "result.home");
    duel.runUntil("home", [&] { return side.offers("home.oneOnOne"); });
}

/// Ann, the room's master, pots the black on the break: Ben wins.
void annLoses(Duel& duel) {
    duel.meetAtTable();
    ASSERT_EQ(duel.nextShooter(), &duel.ann);
    for (Side* side : {&duel.ann, &duel.ben}) side->game.ask(Duel::blackOverAPocket());
    duel.ann.game.ask(Duel::potTheBlack());
    duel.runUntil("the result", [&] { return duel.ann.winner() == 1 && duel.ben.winner() == 0; });
}

// The update that pays the stake never reaches the server; the opponent goes through the hand-over and never sits
// down, and the player leaves. The server never held the stake, so it gives nothing back.
TEST(CoinAuthority, AStakeThatNeverArrivedIsNotGivenBack) {
    LocalServer server;
    FaultProxy proxy(server.url());
    Device game(proxy.options());
    game.waitForScreen("home");
    const QString player = server.userIds().first();
    SilentOpponent opponent(server);
    opponent.reachesTable = false;
    game.tap("home.oneOnOne");
    game.tap("themes.play");
    game.waitUntil("the search", [](const Json& seen) { return seen["screen"] == "search"; });
    proxy.arm(next(proxy, "PUT", profileUpdate, Fault::dropRequest));
    opponent.sitDown();
    game.waitUntil("the lost stake", [&](const Json& seen) { return seen["scene"] == "table" && proxy.fired() == 1; });
    game.tap("hud.leave");
    game.tap("dialog.ok");
    game.waitForScreen("home");
    game.run(2);
    EXPECT_EQ(server.user(player)["currentGold"], start);
    EXPECT_EQ(game.look()["coins"], start);
}

// The master's game dies with its report of the result on the way. The other player saw the result too, and once the
// master has gone its report counts: the winner is paid, once.
TEST(CoinAuthority, WhenTheMasterDiesWithItsReportUnsentTheOtherPlayersCounts) {
    std::unique_ptr<FaultProxy> proxy;
    Duel duel(proxy);
    holdTheReports(*proxy);
    ASSERT_NO_FATAL_FAILURE(annLoses(duel));
    duel.runUntil("Ann's report held", [&] { return proxy->holding() > 0; });
    duel.ann.game.kill();
    duel.runUntil("the pot", [&] { return duel.coinsOf(duel.ben) == start + fee; });
    proxy->release();
    goHome(duel, duel.ben);
    EXPECT_EQ(duel.coinsOf(duel.ben), start + fee);
    EXPECT_EQ(duel.ben.seen["coins"], start + fee);
    EXPECT_EQ(duel.coinsOf(duel.ann), start - fee);
}

// The master's report reaches the server only after the winner has gone home and taken the server's coins: the
// winner's next stake, sent with coins that lack the pot, must not undo it.
TEST(CoinAuthority, AStakeSentBeforeThePotWasSeenDoesNotUndoIt) {
    std::unique_ptr<FaultProxy> proxy;
    Duel duel(proxy, 1, {{"online", {{"waitForPlayerToJoinTime", 2}}}});
    holdTheReports(*proxy);
    ASSERT_NO_FATAL_FAILURE(annLoses(duel));
    goHome(duel, duel.ben);
    EXPECT_EQ(duel.ben.seen["coins"], start - fee);
    proxy->release();
    duel.runUntil("the pot", [&] { return duel.coinsOf(duel.ben) == start + fee; });
    duel.search(duel.ben); // the computer takes the empty seat
    duel.runUntil("Ben's next table", [&] { return duel.ben.seen["scene"] == "table"; });
    duel.run(1);
    EXPECT_EQ(duel.coinsOf(duel.ben), start);
}

// The same pot, seen first through a rewarded advertisement: the server adds the reward on top of the pot, and the
// device then shows the server's record, not its own total.
TEST(CoinAuthority, ARewardAfterAnUnseenPotShowsTheServersCoins) {
    std::unique_ptr<FaultProxy> proxy;
    Duel duel(proxy);
    holdTheReports(*proxy);
    ASSERT_NO_FATAL_FAILURE(annLoses(duel));
    goHome(duel, duel.ben);
    proxy->release();
    duel.runUntil("the pot", [&] { return duel.coinsOf(duel.ben) == start + fee; });
    const int reward = 1000;
    duel.tap(duel.ben, "home.freeCoins");
    duel.run(5.1);
    duel.tap(duel.ben, "ad.close");
    duel.runUntil("the reward", [&] { return duel.ben.shows("You have received 1000 coins"); });
    duel.tap(duel.ben, "dialog.ok");
    duel.runUntil("the server's reward", [&] { return duel.coinsOf(duel.ben) == start + fee + reward; });
    duel.run(2);
    EXPECT_EQ(duel.coinsOf(duel.ben), start + fee + reward);
    EXPECT_EQ(duel.ben.seen["coins"], start + fee + reward);
}

// Ann's profile update that pays the rematch's stake reaches the server only after her game gave up on it and went
// home: it finds no seat to pay, and neither player's coins move for the rematch.
TEST(CoinAuthority, ARematchStakeThatLandsAfterTheGiveUpTakesNothing) {
    std::unique_ptr<FaultProxy> proxy;
    Duel duel(proxy);
    ASSERT_NO_FATAL_FAILURE(annLoses(duel));
    duel.tap(duel.ben, "result.rematch");
    duel.tap(duel.ann, "result.rematch");
    proxy->arm(next(*proxy, "PUT", profileUpdate, Fault::hold));
    duel.runUntil("the stake held", [&] { return proxy->holding() == 1; });
    duel.runUntil(
        "Ann at home", [&] { return duel.ann.offers("home.oneOnOne"); }, 60);
    proxy->release();
    duel.runUntil("the stake landed", [&] { return proxy->holding() == 0; });
    duel.run(3);
    EXPECT_EQ(duel.coinsOf(duel.ann), start - fee);
    EXPECT_EQ(duel.coinsOf(duel.ben), start + fee);
    EXPECT_EQ(duel.ann.seen["coins"], start - fee);
}

/// Asks to buy the first cue for sale with `fault` on the purchase, and waits until the store has said that it failed.
/// Gives the player's id.
QString buyTheFirstCueThrough(Device& game, LocalServer& server, FaultProxy& proxy, const FaultProxy::Rule& fault) {
    game.waitForScreen("home");
    game.tap("home.store");
    proxy.arm(fault);
    game.tap("store.cues.1.buy");
    game.waitForText("Do you want to get this item?");
    game.tap("dialog.ok");
    game.waitForText("There waas an error buying this product. Please try again later.");
    game.tap("dialog.ok");
    return server.userIds().first();
}

// The answer to a purchase is lost on its way back, after the server made the sale. The store says that it failed,
// and then shows what the server holds: the price paid and the cue owned.
TEST(CoinAuthority, APurchaseWhoseAnswerIsLostTakesTheServersWord) {
    LocalServer server;
    FaultProxy proxy(server.url());
    Device game(proxy.options());
    const QString player = buyTheFirstCueThrough(game, server, proxy, {"POST", purchase, 1, Fault::dropReply});
    const int price = 500;
    game.waitUntil("the server's word", [&](const Json& seen) {
        return seen["coins"] == start - price &&
               jsonField<QStringList>(seen, "controls").contains("store.cues.1.select");
    });
    EXPECT_EQ(server.user(player)["currentGold"], start - price);
    EXPECT_EQ(server.user(player)["boughtCues"], Json::array({0, 1}));
}

// The same sale, made only after the store gave up on it and read the record: on the way home the game reads it
// again and shows the price paid and the cue owned.
TEST(CoinAuthority, APurchaseAnsweredLateTakesTheServersWord) {
    LocalServer server;
    FaultProxy proxy(server.url());
    Device game(proxy.options());
    const QString player = buyTheFirstCueThrough(game, server, proxy, {"POST", purchase, 1, Fault::hold});
    proxy.release();
    game.waitUntil("the sale made", [&](const Json&) { return proxy.holding() == 0; });
    const int price = 500;
    EXPECT_EQ(server.user(player)["currentGold"], start - price);
    game.tap("store.back"); // the way home
    game.waitUntil("the server's coins at home", [&](const Json& seen) { return seen["coins"] == start - price; });
    game.tap("home.store");
    game.waitForControl("store.cues.1.select");
}

} // namespace
} // namespace korvi::test
