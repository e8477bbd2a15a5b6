/*
 * Feeds shares of used time to the turn clock and checks the two timer rings and the ticking
 * sound. The ring of the player on turn shows what is left, the other one is empty.
 */
#include "match/CircularTimeController.h"
#include "match/OctaroPoolPlayer.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

using TurnClock = EngineFixture;

TEST_F(TurnClock, OnlyTheMoversRingRunsAndItTicksInTheLastStage) {
    for (const int id : {0, 1})
        BallPoolPlayer::players.push_back(std::make_shared<OctaroPoolPlayer>(id, "", 0, Texture(), "", 0, 1, 0));
    auto& clock = spawn<CircularTimeController>();
    const ui::Picture mine("hud.me.timer"), theirs("hud.opponent.timer");
    runFrames();

    BallPoolPlayer::SetTurn(0);
    // 0.69 is still short of the last stage, so no ticking yet.
    for (const float used : {0.01f, 0.69f}) clock.UpdateTime(used);
    EXPECT_FALSE(clock.IsSoundPlaying);
    clock.UpdateTime(0.75f);
    EXPECT_TRUE(clock.IsSoundPlaying);
    // With 0.75 used, a quarter of the ring is left.
    EXPECT_EQ(mine.fill(), 0.25f);
    EXPECT_EQ(theirs.fill(), 0);

    BallPoolPlayer::SetTurn(1);
    clock.UpdateTime(0.25f); // a received clock need not start at 0
    EXPECT_FALSE(clock.IsSoundPlaying);
    EXPECT_EQ(mine.fill(), 0);
    EXPECT_EQ(theirs.fill(), 0.75f);
}

} // namespace
} // namespace korvi::test
