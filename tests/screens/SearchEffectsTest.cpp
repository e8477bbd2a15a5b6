/*
 * Checks the effects around finding an opponent: the coin trail, the player card, the room list
 * and the generated names. The widgets are spawned into the fixture's engine and read back through
 * their labels and rows, so the checks see what the screen would show. Time moves only when a test
 * runs frames.
 */
#include "engine/ui/Registry.h"
#include "hub/RoomsListManager.h"
#include "screens/PlayerProfileUI.h"
#include "screens/RandomName.h"
#include "screens/UIFxManager.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

using SearchEffects = EngineFixture;

PlayerProfilePtr player(const QString& name, int prize = 1000) {
    PlayerProfileDataInfo info;
    info.userName = name;
    info.prize = prize;
    return std::make_shared<PlayerProfile>(info);
}

TEST_F(SearchEffects, ATrailSpawnsItsCoinsAndCompletesASecondLater) {
    auto& effects = spawn<UIFxManager>();
    UITransformAnimationData trail = effects.addTrail("trail");
    // A coin every 0.25 seconds makes four in the first second, the earliest furthest along. The
    // amount reaches 2000 by 1.9 seconds, while the trail completes between 1.9 and 2.15, when its
    // coins are gone.
    trail.spawnDelta = 0.25f;
    trail.transformInfo.lerpTime = 1.1f;
    const ui::Rows coins("trail");
    bool done = false;
    int counted = -1;
    effects.ShowCoinAnimation(trail, bind([&] { done = true; }));
    effects.countAlong(trail, 0, 2000, bind([&](int amount) { counted = amount; }));
    runFor(1);
    EXPECT_EQ(coins.count(), 4);
    EXPECT_GT(coins.at(0)["x"].toFloat(), coins.at(3)["x"].toFloat());
    runFor(0.9);
    EXPECT_FALSE(done);
    EXPECT_EQ(counted, 2000);
    runFor(0.25);
    EXPECT_TRUE(done);
    EXPECT_EQ(coins.count(), 0);
}

TEST_F(SearchEffects, ACardKeepsAPaidStakeAtZeroAndCountsDotsWhileEmpty) {
    auto& card = spawn<PlayerProfileUI>("card");
    const ui::Label coins("card.coins"), waiting("card.waiting");
    const PlayerProfilePtr ann = player("Ann");
    card.SetPlayer(ann);
    EXPECT_EQ(ann->image, card.defaulImage);
    card.SetCoin(0);
    // Setting the same player again must not bring back the prize of 1000; restoreStake does that.
    card.SetPlayer(ann);
    EXPECT_EQ(coins.text(), "0");
    card.restoreStake();
    EXPECT_EQ(coins.text(), "1000");

    card.SetPlayer(nullptr);
    QStringList shown;
    // The text is read before each frame runs and noted when it differs from the last one. Over
    // 240 frames the dots grow from none to three and shrink back to none.
    for (int frame = 0; frame < 4 * 60; ++frame, runFrames())
        if (!shown.endsWith(waiting.text())) shown << waiting.text();
    EXPECT_EQ(shown.join(' ').remove("Waiting"), " . .. ... .. . ");
}

TEST_F(SearchEffects, ARoomListReportsTheTappedRoom) {
    auto& list = spawn<RoomsListManager>("rooms");
    const ui::Rows rows("rooms");
    int tapped = -1;
    listen(RoomsListManager::OnSelecRoom, [&](const Room& room) { tapped = room.mainPlayer->roomId; });
    list.UpdateRooms({Room(4, 0, {}), Room(7, 1000, {player("Ann"), player("Ben")})});
    EXPECT_EQ(rows.at(1)["cards"].toList().size(), 2);
    // Row 1 is the second room. Ann was made without a room number, so the 7 must have been given
    // to her from the Room.
    ui::registry().get("rooms")->act(1, "select");
    runFrames();
    EXPECT_EQ(tapped, 7);
    list.UpdateRooms({});
    EXPECT_EQ(rows.count(), 0);
}

TEST_F(SearchEffects, NamesComeFromThePackedLists) {
    EXPECT_THAT(RandomName().Generate(Sex::Female).toStdString(), testing::MatchesRegex("[A-Z][a-z]+ [A-Z][a-z]+"));
    EXPECT_THAT(RandomName().Generate(Sex::Male, 2, true).toStdString(),
                testing::MatchesRegex("[A-Z][a-z]+ [A-Z][.] [A-Z][.] [A-Z][a-z]+"));
}

} // namespace
} // namespace korvi::test
