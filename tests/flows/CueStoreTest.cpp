/*
 * Drives the cue shop through the game's screens and compares what the device shows with the
 * server's record of its first user. A shop row's number is also the cue's number in currentCue
 * and in the worn preview, so one number follows a cue from purchase to table. Both helpers expect
 * the shop to be open already, and selectCue also needs a cue that is owned.
 */
#include "flows/ShopSteps.h"

namespace korvi::test {
namespace {

void buyCue(Device& device, int row) {
    device.tap(QString("store.cues.%1.buy").arg(row));
    device.waitForText("Do you want to get this item?");
    device.tap("dialog.ok");
    device.run(0.3);
}

/// Selects an owned cue, and waits until the account has it.
void selectCue(Device& device, int row) {
    device.tap(QString("store.cues.%1.select").arg(row));
    const QString player = device.server().userIds().first();
    device.waitUntil("the choice on the account",
                     [&](const Json&) { return device.server().user(player)["currentCue"] == row; });
}

TEST(CueStore, ABoughtCueIsChargedKeptAndPlayedWith) {
    Device device;
    startWithCoins(device, 1000);
    device.tap("home.store");
    buyCue(device, 3);
    EXPECT_TRUE(device.shows("You do not have enough coins to complete this purchase."));
    device.tap("dialog.ok");
    buyCue(device, 2);
    EXPECT_FALSE(device.offers("store.cues.2.buy"));
    // Choosing cue 0 first sets currentCue to 0, so the wait for 2 below can be met only by a new
    // choice.
    selectCue(device, 0);
    EXPECT_FALSE(device.offers("store.cues.0.select"));
    selectCue(device, 2);
    EXPECT_EQ(worn(device, "cue"), "2") << "the shop's preview wears it from now on";

    restart(device);
    EXPECT_EQ(device.look()["coins"], 0);
    EXPECT_EQ(device.server().user(device.server().userIds().first())["currentGold"], 0);
    device.tap("home.twoPlayers");
    device.waitForControl("hud.leave");
    EXPECT_EQ(worn(device, "cue"), "2");
}

TEST(CueStore, ARefusedPurchaseGivesTheCoinsBack) {
    Device device;
    device.tap("home.store");
    const QString player = device.server().userIds().first();
    // The record is emptied while the game runs, so the refusal comes back as a purchase error,
    // not as the message about too few coins.
    device.server().operate({"coins", player, "0"});
    buyCue(device, 1);
    EXPECT_TRUE(device.shows("There waas an error buying this product. Please try again later."));
    device.tap("dialog.ok");
    device.waitForControl("store.cues.1.buy");
    // Then the device shows what the server's record holds, not the count that it had before.
    device.waitUntil("the server's coins", [](const Json& seen) { return seen["coins"] == 0; });
    EXPECT_EQ(device.server().user(player)["currentCue"], 0);
}

} // namespace
} // namespace korvi::test
