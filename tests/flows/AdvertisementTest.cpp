/*
 * Covers rewarded advertisements, which pay coins once they have been watched long enough, and the
 * interstitials shown between matches and before quitting. The tests steer both through the
 * server's adsConditions value, let game time pass with run(), and compare the coins on the device
 * with the server's record.
 */
#include "flows/AccountSteps.h"
#include "support/Duel.h"

namespace korvi::test {
namespace {

constexpr int reward = 1000;

bool showsAdvertisement(Device& device) { return jsonField<QStringList>(device.look(), "overlays").contains("ad"); }

// Reaching the home screen is not enough by itself; the extra second gives the remote conditions
// time to arrive.
void waitForRules(Device& device) {
    device.waitForScreen("home");
    device.run(1);
}

TEST(Advertisement, OnlyAWatchedOnePaysAndItPaysOnce) {
    Device device;
    waitForRules(device);
    device.tap("home.freeCoins");
    // Closed at once, the advertisement pays nothing; the run after it leaves time for the next
    // one to load.
    device.tap("ad.close");
    device.run(4);
    EXPECT_EQ(device.look()["coins"], Duel::startingCoins);

    device.tap("home.freeCoins");
    device.run(5.1);
    device.tap("ad.close");
    answer(device, "You have received 1000 coins");
    // Time passes after the dialog so that a second payment, if there were one, would show in both
    // balances.
    device.run(4);
    EXPECT_EQ(device.look()["coins"], Duel::startingCoins + reward);
    EXPECT_EQ(device.server().user(playerId(device))["currentGold"], Duel::startingCoins + reward);
}

// Watches for 5.1 seconds before closing, which is long enough to earn the reward. The caller
// answers the dialog that follows, because its text depends on the conditions.
void watchToTheEnd(Device& device) {
    device.tap("home.freeCoins");
    device.run(5.1);
    device.tap("ad.close");
}

TEST(Advertisement, ARewardEarnedBeforeTheRulesIsPaidWhenTheyCome) {
    Device device;
    // With a value that cannot be parsed the amount is unknown, so the first reward stays owed and
    // the coins do not move yet.
    device.server().operate({"remote", "adsConditions", "unreadable"});
    waitForRules(device);
    watchToTheEnd(device);
    answer(device, "Something went wrong");
    device.run(4); // the next one loads
    EXPECT_EQ(device.look()["coins"], Duel::startingCoins);

    device.server().operate({"remote", "adsConditions", R"({"watchvideoAmount":300})"});
    watchToTheEnd(device);
    // Both watched advertisements are paid together at the amount that has now arrived: 2 * 300 =
    // 600.
    answer(device, "You have received 600 coins");
    device.run(4);
    EXPECT_EQ(device.server().user(playerId(device))["currentGold"], Duel::startingCoins + 600);
}

// A reward belongs to the account that watched for it: after a logout, the next account of the same run of the game
// is paid only its own.
TEST(Advertisement, ARewardIsPaidOnlyToTheAccountThatWatched) {
    Device device;
    waitForRules(device);
    const QString first = playerId(device);
    watchToTheEnd(device);
    answer(device, "You have received 1000 coins");
    device.run(4);
    device.tap("home.settings");
    logOut(device);
    chooseAccount(device, "login.google", "Ben");
    waitForRules(device);
    const QString second = playerId(device);
    // If both logins gave the same player, the two balances below would be one record and prove
    // nothing.
    ASSERT_NE(second, first);
    watchToTheEnd(device);
    answer(device, "You have received 1000 coins");
    device.run(4);
    // The first account is checked again after the second was paid, so a reward credited to the
    // wrong player would show.
    EXPECT_EQ(device.server().user(first)["currentGold"], Duel::startingCoins + reward);
    EXPECT_EQ(device.server().user(second)["currentGold"], Duel::startingCoins + reward);
    EXPECT_EQ(device.look()["coins"], Duel::startingCoins + reward);
}

TEST(Advertisement, WithNoneToShowThePlayerIsTold) {
    Device device({}, {{"ads", {{"available", false}}}});
    waitForRules(device);
    device.tap("home.freeCoins");
    answer(device, "No ads available");
}

TEST(Advertisement, InterstitialsFollowEveryThirdFinishedMatchAndComeBeforeQuitting) {
    Device device;
    device.server().operate(
        {"remote", "adsConditions", R"({"OnevsOneAds":{"enable":true,"numOfGamesBeforeAd":3},"gameQuit":true})"});
    // With numOfGamesBeforeAd at 3, matches 1 and 2 show nothing and match 3 shows one. The fourth
    // round checks that the count starts over and does not show one after each later match.
    for (int finished = 1; finished <= 4; ++finished) {
        waitForRules(device);
        device.tap("home.twoPlayers");
        device.waitUntil("the break", [](const Json& look) { return jsonField<bool>(look, "canShoot"); });
        // Placing the black over a pocket and potting it ends the match in one shot.
        device.ask(Duel::blackOverAPocket());
        device.ask(Duel::potTheBlack());
        device.tap("result.home");
        device.run(0.5);
        EXPECT_EQ(showsAdvertisement(device), finished == 3) << finished;
        // The advertisement lies over the home screen and has to go before the next round can tap
        // there.
        if (finished == 3) device.tap("ad.close");
    }

    waitForRules(device);
    // Going back from home asks whether to quit. Because gameQuit is true, accepting shows an
    // advertisement first, and the game exits after it is closed.
    device.back();
    device.tap("dialog.ok");
    EXPECT_TRUE(showsAdvertisement(device));
    device.tap("ad.close");
    // The -1 sets no time limit, so this waits until the process has ended.
    device.process().waitForFinished(-1);
}

} // namespace
} // namespace korvi::test
