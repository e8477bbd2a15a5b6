// Whole shots on the table: their events, their records, and following those from the network or in a replay.

#include "hub/DataManager.h"
#include "match/BallPoolGameLogic.h"
#include "match/OctaroPoolPlayer.h"
#include "physics/Layers.h"
#include "physics/PocketListener.h"
#include "physics/TableFixture.h"
#include "platform/sound/Speaker.h"

namespace korvi::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Passes the table's events on to the balls as a match does, and notes what the rules would hear.
class Shot : public TableFixture {
protected:
    Shot() {
        const auto tell = [this](const BallListener& which, BallState state, const QString& what) {
            ball(which.id).OnState(state);
            heard.push_back(QString::number(which.id) + " " + what);
        };
        listen(manager().OnStartShot, [this] {
            for (const auto& each : table.balls) each->OnState(BallState::SetState);
        });
        // Coming to rest is passed on to the ball but not noted, so the list holds contacts and
        // pockets alone.
        listen(manager().OnBallSleep, [this](int id, Vec3) { ball(id).OnState(BallState::EndMove); });
        listen(manager().OnBallHitBall, [tell](BallListener& which, BallListener& other, bool) {
            tell(which, BallState::HitBall, "hit " + QString::number(other.id));
        });
        listen(manager().OnBallHitBoard,
               [tell](BallListener& which, bool) { tell(which, BallState::HitBoard, "cushion"); });
        listen(manager().OnBallHitPocket, [tell](BallListener& which, PocketListener& pocket, bool) {
            tell(which, BallState::EnterInPocket, "in " + QString::number(pocket.id));
        });
    }

    void start(const Impulse& impulse) {
        // Each shot begins its own list, so expectations never include the shot before.
        heard.clear();
        manager().SetImpulse(impulse);
        manager().replayManager.SaveImpulse(impulse);
        manager().StartShot(*ball(0).listener);
    }
    // The impulse acts at the ball's centre, and velocity times mass makes the ball leave at just
    // that velocity.
    Impulse stroke(Vec3 velocity, int id = 0) const { return {ball(id).position(), velocity * manager().ballMass}; }
    void finish() {
        // A failed assertion leaves this helper alone, not the calling test.
        ASSERT_TRUE(runUntil([&] { return !manager().isShotUnderWay(); }));
    }
    void shoot(Vec3 velocity) {
        start(stroke(velocity));
        finish();
    }
    /// Rolls that ball into the far side pocket.
    void pot(int id) {
        place(id, 0, 0.4f);
        manager().SetImpulse(stroke({0, 0, 2}, id));
        manager().StartShot(*ball(id).listener);
        finish();
    }

    // A pocketed ball is entered as its pocket's id in all three coordinates, because its place in
    // the tray depends on other balls and is no part of how the shot ended.
    std::vector<Vec3> ballsOnCloth() const {
        std::vector<Vec3> positions;
        for (const auto& each : table.balls)
            positions.push_back(each->inPocket() ? Vec3(each->pocketId()) : each->position());
        return positions;
    }
    void loadReplay(int number) {
        BallPoolGameLogic::playMode = PlayMode::Replay;
        for (const auto& each : table.balls) each->SetMechanicalState(number);
    }
    void followOpponent() {
        BallPoolGameLogic::playMode = PlayMode::OnLine;
        BallPoolPlayer::players.assign(2, std::make_shared<OctaroPoolPlayer>(0, "Ann", 0, Texture(), "", 0, 0, 0));
        // This announces the opponent's shot. Received records wait until start() sets the copy
        // going.
        manager().StarShotFromNetwork("[z;r]");
    }

    BallPoolGameLogic rules;
    std::vector<QString> heard;
};

TEST_F(Shot, TheRackIsATightTriangleWithTheBlackInItsMiddle) {
    EXPECT_EQ(ball(0).position(), TableLayout::cueBallSpot);
    EXPECT_EQ(ball(15).position(), TableLayout::rackApex);
    EXPECT_LT(glm::distance(ball(8).position(), (ball(10).position() + ball(3).position()) / 2.0f), 1e-6);
    // Balls 1 and 6 mirror each other across the table's long axis.
    EXPECT_EQ(ball(6).position(), ball(1).position() * Vec3(1, 1, -1));
    // Touching balls would be exactly 2 radii apart; the rack leaves a hair more.
    EXPECT_NEAR(glm::distance(ball(15).position(), ball(2).position()), 2.01 * r, 0.01 * r);
}

TEST_F(Shot, ContactsAreReportedInOrderAndRecordedOncePerStep) {
    place(0, -1, 0);
    // Balls 1 and 2 lie equally far to either side of the cue ball's path, so it meets both in one
    // step.
    place(1, -0.5f, 0.041f);
    place(2, -0.5f, -0.041f);
    shoot({0.7f, 0, 0});
    EXPECT_THAT(heard, ElementsAre("0 hit 1", "1 hit 0", "0 hit 2", "2 hit 0"));
    const QStringList record = DataManager::ConvertArrayDataToStringArray(manager().replayManager.GetReplay(0, 0));
    // The start, the step with both contacts, and the rest: two contacts in one step share a
    // record.
    ASSERT_EQ(record.size(), 3);
    EXPECT_EQ(record[0], "[0;-1;-2;(-1,0.04,0);z;z]");
    EXPECT_TRUE(MechanicalState::StateFromString(record[2])->isAtRest());

    const QString firstRecord = ball(1).moveData;
    place(0, -1, 0);
    place(1, -0.5f, 0.041f);
    place(2, -0.5f, -0.041f);
    shoot({0.7f, 0, 0});
    EXPECT_EQ(ball(1).moveData, firstRecord) << "a contact at the same time as the last shot's is recorded too";
    EXPECT_EQ(manager().replayManager.GetReplayDataCount(), 2);
}

/// Hears which clips begin, and how loud.
struct Listener : platform::Speaker {
    int play(platform::Clip clip, float volume, bool) override {
        heard.emplace_back(clip, volume);
        return 1;
    }
    // A clip that never began gives 0, so the comparisons below also fail for silence.
    float loudest(platform::Clip clip) const {
        float most = 0;
        for (const auto& [each, volume] : heard)
            if (each == clip) most = std::max(most, volume);
        return most;
    }
    std::vector<std::pair<platform::Clip, float>> heard;
};

TEST_F(Shot, BallsSoundTheirContactsAndPocketsAsLoudAsTheyHit) {
    const auto listener = std::make_shared<Listener>();
    engine().provide<platform::Speaker>(listener);
    std::vector<Listener> shots;
    for (const float speed : {0.7f, 4.f}) {
        place(0, -1, 0);
        place(1, -0.5f, 0.041f);
        place(2, -0.5f, -0.041f);
        shoot({speed, 0, 0});
        shots.push_back(std::move(*listener));
        // A moved-from vector has no specified content, so it is emptied before the next shot.
        listener->heard.clear();
    }
    pot(5);
    runFor(1);
    using enum platform::Clip;
    EXPECT_GT(shots[0].loudest(BallHit), 0);
    // The second stroke is almost six times as fast and has to sound more than twice as loud.
    EXPECT_GT(shots[1].loudest(BallHit), 2 * shots[0].loudest(BallHit));
    EXPECT_GT(shots[1].loudest(CushionHit), 0);
    EXPECT_GT(listener->loudest(Pocket), 0);
}

TEST_F(Shot, ABallPocketedAlongACushionReportsNothingAfterwards) {
    place(0, -0.8f, 0.655f);
    shoot({-6, 0, 0.08f});
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "0 in 0");
    // Leaves time for late contacts, which must neither change the pocket nor leave a contact on
    // the ball.
    runFor(1);
    EXPECT_EQ(ball(0).pocketId(), 0);
    EXPECT_EQ(ball(0).hitShapeId(), noContact);
}

TEST_F(Shot, ABallThatJumpsOffTheTableDoesNotHoldUpTheShotAndFindsAFreeSpot) {
    place(1, 0, 0);
    // The stroke drives the ball down into the cloth, so that it bounces off the table. The shot
    // must end although the ball is neither on the table nor in a pocket.
    shoot({0, -5, 3});
    EXPECT_FALSE(ball(0).inSpace() || ball(0).inPocket());
    const auto spot = manager().ReactivateBallInCube(r, *table.playingSurface, physics().mask(Layers::cloth),
                                                     physics().mask(Layers::ball));
    ASSERT_TRUE(spot);
    // Ball 1 occupies the middle, so the spot found is three radii from it.
    EXPECT_LT(glm::distance(*spot, Vec3(0, r, 3 * r)), 1e-6);
}

TEST_F(Shot, PocketedBallsQueueInTheTrayAndCloseUpBehindOneThatLeaves) {
    // The place in ball widths, counted back from the tray's end: a ball whose centre is 2 radii
    // from the end is at 1.
    const auto placeInTray = [&](int id) { return (TableLayout::trayEndX - ball(id).position().x) / (2 * r); };
    // The order of potting sets the order in the tray, whatever the numbers: 1, then 0, then 2,
    // each one width behind the last.
    for (const int id : {1, 0, 2}) pot(id);
    runFor(4);
    EXPECT_NEAR(placeInTray(1), 0.2, 0.05);
    EXPECT_NEAR(placeInTray(0), 1.2, 0.05);
    EXPECT_NEAR(placeInTray(2), 2.2, 0.05);

    // The exit is announced while the ball still counts as pocketed; just then is it taken out and
    // placed on the cloth.
    manager().CallOnBallExitFromPocket(*ball(0).listener, *ball(0).listener->pocket, true);
    ball(0).setInPocket(false);
    place(0, -1, 0);
    runFor(1);
    // Ball 2 has moved up from 2.2 to the place that the cue ball left.
    EXPECT_NEAR(placeInTray(2), 1.2, 0.05);
    EXPECT_EQ(ball(0).position(), Vec3(-1, r, 0));
}

TEST_F(Shot, ReplayedShotsEndExactlyAsTheyDidHoweverOftenTheyArePlayed) {
    // This is shot 0, so the two strokes below become shots 1 and 2.
    pot(7);
    std::vector<std::vector<Vec3>> ends;
    place(3, -1.3f, 0.6f);
    for (const Vec3& velocity : {Vec3(-5, 0, 5.36f), Vec3(12, 0, 0.1f)}) {
        // If the first stroke lost the cue ball, a record without a pocket brings it back to the
        // cloth.
        if (ball(0).inPocket()) ball(0).setMechanicalStateData("[0;-1;-2;(-0.8, 0.04, 0);z;z]");
        shoot(velocity);
        ends.push_back(ballsOnCloth());
    }
    // Without a ball going down during the strokes, the replays would not show that pocketed balls
    // come back and drop again.
    ASSERT_TRUE(ball(3).inPocket());

    // Shot 1 is played after itself and after shot 2, so anything a replay leaves behind would
    // change a later end.
    for (const int number : {1, 2, 1, 1, 2}) {
        loadReplay(number);
        EXPECT_NEAR(ball(7).position().x, TableLayout::trayEndX, r) << "the first ball down stays foremost";
        start(*manager().replayManager.GetImpulse(number));
        for (const auto& each : table.balls) each->SrartFollow();
        finish();
        // The comparison is exact: a replay may not drift even by rounding.
        EXPECT_EQ(ballsOnCloth(), ends.at(static_cast<std::size_t>(number - 1))) << number;
    }
    // The five replays add no shots to the pot and the two strokes.
    EXPECT_EQ(manager().replayManager.GetReplayDataCount(), 3);
}

TEST_F(Shot, TheCopyOfAShotHearsEachReceivedContactOnceAndStopsOnTheReceivedTable) {
    followOpponent();
    // The fields are time, pocket, what was hit, position and two more vectors. For the hit, 0 to
    // 15 is a ball, -1 a cushion and -2 nothing.
    ball(0).SetMechanicalStatesFromNetwork("[0;-1;15;(0.6, 0.04, 0);r;z]");
    ball(0).SetMechanicalStatesFromNetwork("[0.035;-1;-1;(0.1, 0.04, 0.6);b;z]");
    // The same record arrives a second time and must not be heard again: six records make five
    // notes.
    ball(0).SetMechanicalStatesFromNetwork("[0.035;-1;-1;(0.1, 0.04, 0.6);b;z]");
    ball(9).SetMechanicalStatesFromNetwork("[0.1;4;-2;(0, 0.04, -0.72);b;z]");
    ball(2).SetMechanicalStatesFromNetwork("[0.1;1;-2;(0, 0.04, 0.72);f;z]");
    ball(0).SetMechanicalStatesFromNetwork("[0.3000001;-1;-1;(0.25, 0.04, 0.5);z;z]");
    // The stop lies a hair before the last record's time, a difference the size of float rounding,
    // and that record must still be applied.
    manager().WaitAndStopMoveFromNetwork(0.29999998f);
    runFor(1);
    EXPECT_THAT(heard, IsEmpty()) << "nothing is applied before the copy starts";

    // The stroke has nothing to do with the records; the ball has to end where the last of them
    // puts it.
    start(stroke({0, 0, 9}));
    finish();
    EXPECT_THAT(heard, ElementsAre("0 hit 15", "0 cushion", "0 cushion", "9 in 4", "2 in 1"));
    EXPECT_EQ(ball(0).position(), Vec3(0.25f, r, 0.5f));
    EXPECT_TRUE(manager().endFromNetwork);
}

TEST_F(Shot, UnfitStatesAreNotApplied) {
    followOpponent();
    const Vec3 racked = ball(5).position();
    // The texts include missing fields, a time that is negative or no number, a pocket outside -1
    // to 5, a hit outside -2 to 15, ball 5 hitting itself, and vectors that are infinite or far
    // too large.
    for (const char* text : {"", "[]", "junk", "[0;-1;-2;z;z]", "[x;-1;-2;z;r;z]", "[-1;-1;-2;z;r;z]", "[0;6;-2;z;r;z]",
                             "[0;-2;-2;z;r;z]", "[0;-1;16;z;r;z]", "[0;-1;-3;z;r;z]", "[0;-1;5;z;r;z]",
                             "[nan;-1;-2;z;r;z]", "[0;-1;-2;(inf,0,0);r;z]", "[0;-1;-2;z;(1E+30,0,0);z]"}) {
        // Both ways in must refuse the text, the received record as well as the state set
        // directly.
        ball(5).SetMechanicalStatesFromNetwork(text);
        ball(5).setMechanicalStateData(text);
    }
    // A stop time that is no number must not count as a stop, so the copy is still running a
    // second later.
    manager().WaitAndStopMoveFromNetwork(std::numeric_limits<float>::quiet_NaN());
    start({});
    runFor(1);
    EXPECT_TRUE(manager().inMove) << "only a received stop ends a copy";
    manager().WaitAndStopMoveFromNetwork(0.5f);
    finish();
    EXPECT_TRUE(nearlyEqual(ball(5).position(), racked));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Shot, ANewGameDeletesTheLastOnesShotsAndAReplayKeepsThem) {
    shoot({0.3f, 0, 0});
    // The replay comes first, since the new game after it deletes the shots.
    for (const PlayMode mode : {PlayMode::Replay, PlayMode::HotSeat}) {
        BallPoolGameLogic::playMode = mode;
        // The mode has to be set before this, because it decides whether the new manager keeps the
        // stored shots.
        const ReplayManager& store = spawn<PhysicsManager>().replayManager;
        const bool kept = mode == PlayMode::Replay;
        EXPECT_EQ(store.GetReplayDataCount(), kept ? 1 : 0);
        EXPECT_EQ(store.GetImpulse(0).has_value(), kept);
        EXPECT_EQ(store.GetReplay(15, 0).isEmpty(), !kept);
    }
    EXPECT_EQ(DataManager::GetIntData("BallsDataCount"), 15);
}

TEST(MechanicalStateText, IsWrittenAndReadInItsFixedForm) {
    const MechanicalState state{1.235f, noPocket, 3, {0.5f, 0.03f, -1.2f}};
    // The spaces before the last two fields belong to the written form. Reading ignores spaces,
    // further fields and whatever follows the bracket.
    EXPECT_EQ(MechanicalState::StateToString(state), "[1.235;-1;3;(0.5, 0.03, -1.2); z; z]");
    EXPECT_EQ(MechanicalState::StateFromString(" [1.235;-1;3;( 0.5,0.03 ,-1.2);z;z;more] x"), state);
    // Empty text gives a default state rather than no state.
    EXPECT_EQ(MechanicalState::StateFromString(""), MechanicalState{});
}

} // namespace
} // namespace korvi::test
