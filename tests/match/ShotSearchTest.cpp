/*
 * Tests the computer player's choice of shot on a simulated table. lay() sets out the balls,
 * search() asks for the best shot at ball 1, and pocketsItsBall() plays the answer to see whether
 * the ball drops into the promised pocket. search() reads the balls where they lie, so lay() has
 * to come first. Random layouts come from the fixture's generator.
 */
#include "match/BallAICalculator.h"
#include "physics/Geometry.h"
#include "physics/Layers.h"
#include "physics/PocketListener.h"
#include "physics/TableFixture.h"

namespace korvi::test {
namespace {

using Geometry::heading;

class ShotSearch : public TableFixture {
protected:
    /// The cue ball and then balls 1, 2 and so on; the others leave the table.
    void lay(const std::vector<Vec2>& places) {
        // All balls are pocketed first, so that none from the last layout stays in the way.
        // Clearing the pocket id below makes sure that a later match with the promised pocket
        // comes from the new shot.
        for (int id = 0; id < TableLayout::ballCount; ++id) ball(id).setInPocket(true);
        for (int id = 0; const Vec2& spot : places) {
            ball(id).setInPocket(false);
            ball(id).setPocketId(noPocket);
            place(id++, spot.x, spot.y);
        }
    }

    /// Only ball 1 is legal.
    BestTargetBallInfo search(bool ballInHand = false) {
        // The predicate is true for balls that must not be aimed at. Passing the playing surface
        // lets the search place the cue ball; with null it stays where it is.
        return BallAICalculator::FindBestTargetBall(
            ball(0), manager().pocketListeners, table.balls, 1, [](int id) { return id != 1; },
            ballInHand ? table.playingSurface.get() : nullptr, physics().mask(Layers::ball),
            physics().mask(Layers::board));
    }

    bool pocketsItsBall(const BestTargetBallInfo& shot, float speed) {
        const Vec3 direction = heading(shot.aimpoint - shot.shotBallPosition);
        // In a match the aimed ball leaves exactly along its line, whatever the friction between the balls.
        const Vec3 line = normalized(ball(1).position() - shot.aimpoint);
        bool met = false;
        Owner firstContact;
        // The subscription refers to the local flag and so must not outlive this call, hence the
        // local owner.
        firstContact.listen(manager().OnBallHitBall, [&] {
            Rigidbody& body = *ball(1).listener->body;
            // Keeps the speed that the contact gave and replaces just the direction. Later
            // contacts find the flag set and change nothing.
            if (!std::exchange(met, true)) body.setVelocity(line * glm::length(body.velocity()));
        });
        manager().SetImpulse({shot.shotPoint, direction * speed * manager().ballMass});
        manager().StartShot(*ball(0).listener);
        runUntil([this] { return !manager().isShotUnderWay(); });
        return ball(1).pocketId() == shot.pocketId;
    }

    Vec2 randomSpot() { return {rng().range(-1.3f, 1.3f), rng().range(-0.6f, 0.6f)}; }
    bool onCloth(Vec3 spot) const { return Geometry::SphereInCube(spot, r, *table.playingSurface); }
};

/// Cue ball, object ball and pocket in one line, at the speeds of the computer's own shots after the break (a half to
/// seven tenths of the strongest stroke's 12 units/s). KORVI_STRAIGHT_SHOTS plays more of them.
TEST_F(ShotSearch, PocketsOpenStraightShots) {
    // The variable can raise the number but not lower it: unset, it reads as 0 and 40 shots are
    // played.
    const int wanted = std::max(40, qEnvironmentVariableIntValue("KORVI_STRAIGHT_SHOTS"));
    int pocketed = 0;
    for (int played = 0; played < wanted;) {
        const Vec3 pocket = manager().pocketListeners[static_cast<std::size_t>(played % 6)]->target();
        const Vec2 target = randomSpot();
        const Vec2 away = glm::normalize(target - Vec2(pocket.x, pocket.z));
        const Vec2 cueBall = target + away * rng().range(0.15f, 1.5f);
        const bool pocketIsOpen = pocket.x != 0 || std::abs(away.y) > 0.7f; // a side pocket, from within 45 degrees
        // The counter does not move on here, so the same pocket gets a new layout and the six
        // pockets share the shots evenly.
        if (!pocketIsOpen || !onCloth({cueBall.x, r, cueBall.y})) continue;

        lay({cueBall, target});
        pocketed += pocketsItsBall(search(), rng().range(6.0f, 8.4f));
        ++played;
    }
    std::printf("%d of %d pocketed\n", pocketed, wanted);
    // Of 40 shots, 38 have to go in.
    EXPECT_GE(pocketed, 0.95 * wanted);
}

TEST_F(ShotSearch, BanksAroundABallInTheWay) {
    // The straight line from the cue ball to ball 1 passes (0.5, 0.4), where ball 2 stands in the
    // way at (0.5, 0.39).
    lay({{-0.2f, 0.3f}, {1.2f, 0.5f}, {0.5f, 0.39f}});
    const BestTargetBallInfo shot = search();
    EXPECT_EQ(shot.targetBall.get(), &ball(1));
    // The aim is beside a long cushion, not at the ball; either of the two will do.
    EXPECT_NEAR(std::abs(shot.aimpoint.z), TableLayout::halfWidth - 2 * r, 1e-3);
}

TEST_F(ShotSearch, PlacesTheCueBallOnlyOnFreeCloth) {
    int moved = 0;
    for (int layout = 0; layout < 300; ++layout) {
        std::vector<Vec2> places;
        while (places.size() < TableLayout::ballCount) {
            const Vec2 spot = randomSpot();
            // Spots that overlap an earlier ball are drawn again, so balls start at least two
            // radii apart.
            if (std::ranges::none_of(places, [&](Vec2 other) { return glm::distance(spot, other) < 2 * r; }))
                places.push_back(spot);
        }
        lay(places);
        EXPECT_EQ(search().shotBallPosition, ball(0).position());
        const Vec3 spot = search(true).shotBallPosition;
        moved += spot != ball(0).position();
        ASSERT_TRUE(onCloth(spot));
        for (int id = 1; id < TableLayout::ballCount; ++id) ASSERT_GE(glm::distance(spot, ball(id).position()), 2 * r);
    }
    // A search that never moved the cue ball would pass the checks above.
    EXPECT_GT(moved, 30);
}

TEST_F(ShotSearch, StillShootsWhenNoPotIsOn) {
    // Balls 2, 3 and 4 crowd ball 1 from behind and from both sides, at 0.09 or less. The shot
    // then names no target, but its aimpoint still touches ball 1.
    lay({{0, 0}, {1, 0}, {1.09f, 0}, {1.02f, 0.085f}, {1.02f, -0.085f}});
    const BestTargetBallInfo blocked = search();
    EXPECT_FALSE(blocked.targetBall);
    EXPECT_NEAR(glm::distance(blocked.aimpoint, ball(1).position()), 2 * r, 1e-4);

    lay({{0, 0}});
    // With nothing to aim at, the result still needs a point on the cue ball's surface and a
    // direction other than zero.
    const BestTargetBallInfo noBall = search();
    EXPECT_NEAR(glm::distance(noBall.shotPoint, ball(0).position()), r, 1e-5);
    EXPECT_NE(heading(noBall.aimpoint - noBall.shotBallPosition), Vec3(0));
}

} // namespace
} // namespace korvi::test
