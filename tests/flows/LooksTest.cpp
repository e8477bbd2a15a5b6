#include "flows/ShopSteps.h"
#include "products/LookExchange.h"
#include "support/Duel.h"

namespace korvi::test {
namespace {

Json drawn(Device& device, const char* what) { return device.ask({{"do", "drawn"}})[what]; }

void chooseGraphics(Device& device, const QString& mode) {
    for (const QString& control : QStringList{"home.settings", "settings.graphics" + mode, "settings.back"})
        device.tap(control);
}

void buyLooks(Device& device, int row) {
    enterShopFirstTime(device);
    buy(device, Shelf::Cues, row);
    buy(device, Shelf::Tables, row);
    leaveShop(device);
}

/// The table and the cue of a match on this device alone, which must be on the table bought in the shop.
std::pair<Json, Json> ownLooks(Device& device, const QString& mode) {
    device.tap("home.twoPlayers");
    device.waitForControl("hud.leave");
    device.run(1);
    const Json looks = device.ask({{"do", "drawn"}});
    if (mode == "3D")
        EXPECT_NE(worn(device, "tableScene"), "DefaultTable");
    else
        EXPECT_NE(worn(device, "board"), "");
    restart(device);
    return {looks["table"], looks["cue"]};
}

/// Ann is the richer one.
void meetAndHearTheCoinRule(Duel& duel) {
    duel.search(duel.ann);
    duel.search(duel.ben);
    bool richWasTold = false, poorWasTold = false;
    duel.runUntil("the coin rule", [&] {
        richWasTold |= duel.ann.shows("You have more coins than your opponent \n You played with your table");
        poorWasTold |= duel.ben.shows("You have less coins than your opponent \n You played with your opponent table");
        return richWasTold && poorWasTold;
    });
}

class Looks : public testing::TestWithParam<const char*> {};

TEST_P(Looks, BothPlayOnTheRicherOnesTableEachWithTheirOwnCue) {
    Duel duel;
    Device &rich = duel.ann.game, &poor = duel.ben.game;
    duel.server.operate({"coins", duel.ann.id, "50000"});
    restart(rich);
    for (Device* device : {&rich, &poor}) chooseGraphics(*device, GetParam());
    buyLooks(rich, 2);
    buyLooks(poor, 1);
    const auto [richTable, richCue] = ownLooks(rich, GetParam());
    const auto [poorTable, poorCue] = ownLooks(poor, GetParam());
    ASSERT_NE(richTable, poorTable);
    ASSERT_NE(richCue, poorCue);

    meetAndHearTheCoinRule(duel);
    const Json cueOfTurn = duel.nextShooter() == &duel.ann ? richCue : poorCue;
    for (Device* device : {&rich, &poor}) {
        EXPECT_EQ(drawn(*device, "table"), richTable);
        EXPECT_EQ(drawn(*device, "cue"), cueOfTurn);
    }
}

/// The built-in 3D table and cue wear the flat looks bought in 2D, so those are what the two players swap then.
TEST(Looks, In3DTheBuiltInsWearTheSameFlatLooksOnBothDevices) {
    Duel duel;
    Device &rich = duel.ann.game, &poor = duel.ben.game;
    duel.server.operate({"coins", duel.ann.id, "50000"});
    restart(rich);
    for (Device* device : {&rich, &poor}) chooseGraphics(*device, "2D");
    buyLooks(rich, 2);
    buyLooks(poor, 1);
    for (Device* device : {&rich, &poor}) chooseGraphics(*device, "3D");

    meetAndHearTheCoinRule(duel);
    duel.nextShooter();
    EXPECT_EQ(drawn(rich, "table"), drawn(poor, "table"));
    EXPECT_EQ(drawn(rich, "cue"), drawn(poor, "cue"));
}

/// The poorer player's own table is the one bought in the shop; from the first frame on, the table shows the richer
/// one's, under a HUD that names the stake.
TEST_P(Looks, TheFirstTableSeenIsTheOnePlayedOn) {
    Duel duel;
    Device &poor = duel.ann.game, &rich = duel.ben.game;
    duel.server.operate({"coins", duel.ben.id, "50000"});
    restart(rich);
    for (Device* device : {&rich, &poor}) chooseGraphics(*device, GetParam());
    enterShopFirstTime(poor);
    buy(poor, Shelf::Tables, 1);
    leaveShop(poor);
    duel.search(duel.ann);
    duel.search(duel.ben);

    std::vector<Json> tables;
    for (int frame = 0; frame < 10'000 && !poor.shows(LookExchange::coinRuleText(LookExchange::fewerCoins)); ++frame) {
        poor.run(1.0 / 60);
        rich.run(1.0 / 60);
        const Json look = poor.look();
        if (look["scene"] != "table") continue;
        const auto texts = jsonField<QStringList>(look, "texts");
        if (!texts.contains("Auto shot")) continue; // the table's screens are not up yet
        EXPECT_TRUE(texts.contains("2000")) << jsonText(look["texts"]).toStdString();
        if (const Json seen = poor.attempt({{"do", "drawn"}}); seen["ok"] == true) tables.push_back(seen["table"]);
    }
    poor.run(0.5);
    const Json playedOn = drawn(poor, "table");
    EXPECT_EQ(playedOn, drawn(rich, "table"));
    for (const Json& table : tables) EXPECT_EQ(table, playedOn);
}

/// The richer one stalls as the poorer one reaches the table, and never names its table: the poorer one's own shows
/// after a short wait, and stays.
TEST(Looks, ATableThatNeverComesIsNotWaitedForLong) {
    Duel duel;
    Device &poor = duel.ann.game, &rich = duel.ben.game;
    duel.server.operate({"coins", duel.ben.id, "50000"});
    restart(rich);
    duel.search(duel.ann);
    duel.search(duel.ben);
    for (int frame = 0; frame < 10'000 && poor.look()["scene"] != "table"; ++frame) {
        poor.run(1.0 / 60);
        rich.run(1.0 / 60);
    }
    ASSERT_EQ(poor.look()["scene"], "table");
    poor.run(0.1);
    EXPECT_FALSE(poor.attempt({{"do", "drawn"}})["ok"]) << "held while the richer one's table may still come";

    double waited = 0.1;
    while (waited < 10 && poor.attempt({{"do", "drawn"}})["ok"] != true) {
        poor.run(0.1);
        waited += 0.1;
    }
    EXPECT_LE(waited, 3.2);
    poor.run(5);
    EXPECT_EQ(poor.attempt({{"do", "drawn"}})["ok"], true);
}

INSTANTIATE_TEST_SUITE_P(Graphics, Looks, testing::Values("2D", "3D"), [](const auto& info) { return info.param; });

} // namespace
} // namespace korvi::test
