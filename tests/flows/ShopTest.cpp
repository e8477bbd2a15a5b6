/*
 * Takes the shop through updates, purchases, restarts and damaged goods, using the steps shared
 * through ShopSteps.h. Tests change the stock by publishing files into the server's catalogue
 * folder, and the game takes them in when it next visits the shop or starts. What the player has
 * on is read from the device's products, and coins from the texts on screen. Since downloads take
 * time, the steps let the device run for a while before they look.
 */
#include "flows/ShopSteps.h"
#include "platform/Files.h"

#include <QDir>

namespace korvi::test {
namespace {

// ASSERT_TRUE needs a function that returns nothing, and on failure it leaves this helper only;
// the calling test goes on.
void publish(Device& device, const QString& file, const QByteArray& bytes) {
    const QDir folder(device.server().dataFolder() + "/catalogue");
    folder.mkpath(".");
    ASSERT_TRUE(platform::replaceFile(folder.filePath(file), bytes));
}

// Builds one entry of the product list. The {base} in the icon's address is left as it stands,
// since arg() fills only the numbered places.
QString product(const QString& name, const QString& price, const QString& icon = "fox.png") {
    return QString("<P><Name>%1</Name><Price>%2</Price><IconURL>{base}/%3</IconURL>"
                   "<RealMoney>No</RealMoney><OneTimeBought>No</OneTimeBought></P>")
        .arg(name, price, icon);
}

TEST(Shop, TheUpdateWindowComesFirstAndWithEachNewerList) {
    Device device;
    // Opens the shop, gives the answer to the update window and returns whether the goods are
    // there. An empty answer means that no window may appear.
    const auto visit = [&](const QString& answer) {
        device.tap("home.shop");
        letDownloadsFinish(device);
        EXPECT_EQ(device.offers("update.ok"), !answer.isEmpty());
        if (!answer.isEmpty()) device.tap(answer);
        letDownloadsFinish(device);
        EXPECT_EQ(device.ask({{"do", "audit"}})["mismatches"], Json::array());
        const bool isStocked = device.shows("Dragon");
        device.back();
        device.waitForScreen("home");
        return isStocked;
    };
    // Refusing the first list leaves the shop empty, and the window comes back. Refusing a newer
    // one keeps the old goods, and the next visit is not asked again.
    EXPECT_FALSE(visit("update.close"));
    EXPECT_TRUE(visit("update.ok"));
    publish(device, "update.txt", "list 2");
    EXPECT_TRUE(visit("update.close"));
    EXPECT_TRUE(visit(""));
}

TEST(Shop, WhatIsChosenIsThereAfterARestartAndInAMatch) {
    Device device;
    enterShopFirstTime(device);
    buy(device, Shelf::Cues, 1);
    // Picked without a confirmation: this avatar is worn at once, while the cue and the table go
    // through the buy window.
    pick(device, Shelf::Avatars, 1);
    buy(device, Shelf::Tables, 1);
    EXPECT_TRUE(device.shows("6500"));
    const Json tablesOwnCloth = worn(device, "cloth");
    device.tap("shop.cloth.hue");
    const Json pickedCloth = worn(device, "cloth");
    // Without a real change of colour, the comparison after the restart could pass on the table's
    // own cloth.
    EXPECT_NE(pickedCloth, tablesOwnCloth);
    leaveShop(device);
    // The shop's figure fell to 6500, but the coins at home and on the server stay at 10000.
    EXPECT_EQ(device.look()["coins"], 10000);
    EXPECT_EQ(device.server().user(device.server().userIds().first())["currentGold"], 10000);
    EXPECT_EQ(worn(device, "avatar"), "Ivy");

    restart(device);
    device.tap("home.twoPlayers");
    device.waitForControl("hud.leave");
    letDownloadsFinish(device);
    EXPECT_EQ(worn(device, "cue"), "cue2d_dragon.png");
    EXPECT_EQ(worn(device, "board"), "table2d_glacier_board.png");
    EXPECT_EQ(worn(device, "cloth"), pickedCloth);
    EXPECT_EQ(worn(device, "avatar"), "Ivy");
}

TEST(Shop, TooFewCoinsLeadThroughAPackToTheProduct) {
    Device device;
    startWithCoins(device, 1000);
    enterShopFirstTime(device);
    pick(device, Shelf::AssistedShots, 1); // "10 AI" for 900
    const int shots = worn(device, "assistedShots");
    // One more pack makes 20 shots for 1800, which 1000 coins do not cover, so the first
    // confirmation leads to the coin pack. After the second, 1000 + 5000 - 1800 leaves 4200.
    device.tap("buy.plus");
    confirm(device);
    EXPECT_TRUE(device.shows("5,000 Coins"));
    confirm(device);
    EXPECT_TRUE(device.shows("4200"));
    EXPECT_EQ(worn(device, "assistedShots"), shots + 20);
}

TEST(Shop, AnAdvertisementPaysOnlyWhenOneIsShown) {
    constexpr int adSeconds = 1;
    for (const bool available : {true, false}) {
        Device device({}, {{"ads", {{"available", available}, {"rewardedSeconds", adSeconds}}}});
        enterShopFirstTime(device);
        buy(device, Shelf::Advertisement, 0);
        // Lets the advertisement play to its end, after which it can be closed; the reward is 250
        // coins.
        device.run(adSeconds);
        device.tap(available ? "ad.close" : "info.NoAdvertisement.close");
        device.waitForScreen("shop");
        EXPECT_TRUE(device.shows(available ? "10250" : "10000"));
    }
}

TEST(Shop, OddProductsAreLeftOutOrChargedInFull) {
    Device device;
    startWithCoins(device, 50000);
    // The first three entries have a price that is no number, an icon that does not exist and an
    // icon that is no image. Only the fourth is sound, so it moves up to row 0 and there is no row
    // 1.
    const QString shots = product("1 AI", "much") + product("2 AI", "5", "absent.png") +
                          product("3 AI", "5", "update.txt") + product("4 AI", "20000");
    publish(device, "products.xml",
            ("<Products><AI>" + shots + "</AI><Lines>" + product("Long line", "7") + "</Lines></Products>").toUtf8());
    enterShopFirstTime(device);
    pick(device, Shelf::AssistedShots, 0);
    device.tap("buy.plus");
    confirm(device);
    // 50000 less the fourth entry's 20000, which confirms that it is the one in row 0.
    EXPECT_TRUE(device.shows("30000"));
    EXPECT_FALSE(device.offers("shop.products.1.select"));
    pick(device, Shelf::AimLines, 0);
    EXPECT_TRUE(device.offers("buy.confirm"));
    // An aim line cannot be bought in numbers, so its window has no plus.
    EXPECT_FALSE(device.offers("buy.plus"));
}

TEST(Shop, ACorruptPackageFallsBackToTheBuiltInTable) {
    Device device;
    // The table's scene belongs to the 3D view, so that has to be switched on before scenes can be
    // compared.
    device.tap("home.settings");
    device.tap("settings.graphics3D");
    device.back();
    enterShopFirstTime(device);
    const Json builtIn = worn(device, "tableScene");
    buy(device, Shelf::Tables, 1);
    EXPECT_NE(worn(device, "tableScene"), builtIn);

    // Fetched while the server still has the whole package; half of it is then published under the
    // same name, so the bought table can no longer be loaded.
    const QByteArray package = device.server().request("GET", "/shop/table3d_alpine-scene.glb").bytes;
    publish(device, "table3d_alpine-scene.glb", package.left(package.size() / 2));
    // The product list is broken as well, yet the shop must still open and let an avatar be
    // chosen.
    publish(device, "products.xml", "<html");
    restart(device);
    EXPECT_EQ(worn(device, "tableScene"), builtIn);
    device.tap("home.shop");
    device.waitForText("Store cue");
    pick(device, Shelf::Avatars, 2);
    leaveShop(device);
    EXPECT_EQ(worn(device, "avatar"), "Duke");
}

TEST(Shop, OpensOfflineBeforeAnySignInAndTakesTapsOnAPhone) {
    // Declared before the device, so the server outlives it. It is stopped before the game starts,
    // so no sign-in can have taken place.
    LocalServer server;
    server.stop();
    Device device(server.options() << "--touch");
    device.tap("dialog.cancel");
    enterShopFirstTime(device);
    pick(device, Shelf::Avatars, 3);
    // The offline dialog returns on the way out, so leaveShop, which goes straight on to wait for
    // home, is not used here.
    device.tap("shop.back");
    device.tap("dialog.cancel");
    EXPECT_EQ(worn(device, "avatar"), "Nova");
}

} // namespace
} // namespace korvi::test
