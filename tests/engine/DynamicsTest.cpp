/*
 * Checks the physics world against results worked out by hand for billiard shots. A fixture holds
 * a cloth and two balls; a test lays the balls, queues a stroke on the cue ball and steps the
 * world, either for a set time or until the balls meet. Speeds, spins, reports and casts are then
 * compared, often to within 1e-9, so the solver has to be exact and not merely plausible.
 */
#include "engine/dynamics/World.h"

#include <gtest/gtest.h>

namespace korvi::dynamics {
namespace {

constexpr double r = 0.04;
constexpr double step = 0.005;

class Dynamics : public testing::Test {
protected:
    // The target starts 5 units to the side, out of the way of a cue ball sent along x, so tests
    // of a lone ball need not lay the balls again.
    Dynamics() {
        cloth.material = {0.5, 0.2, 0.2};
        world.add(cloth);
        for (Body* ball : {&cue, &target}) {
            ball->radius = r;
            ball->material = {0.95, 0};
            world.add(*ball);
        }
        lay({-1, r, 0}, {0, r, 5});
    }

    // Stopping both balls and forgetting the cue ball's touches keeps one shot from carrying over
    // into the next when a test lays them repeatedly.
    void lay(const Vector& cueAt, const Vector& targetAt) {
        cue.sleep();
        target.sleep();
        cue.position = cueAt;
        target.position = targetAt;
        world.forgetTouches(cue);
    }
    /// `height` is that of the tip above the ball's centre, in radii.
    void strike(const Vector& velocity, double height = 0) {
        // The stroke is only queued here and takes effect in the next step. A height of 0.5 puts
        // the point of contact 0.02 above the centre.
        cue.strokes.push_back({velocity, cue.position + up * height * r});
    }
    void run(double duration) {
        for (double time = 0; time < duration; time += step) world.step(step);
    }
    // Gives up after 200 steps, which is 1 unit of time, and returns false if the balls have not
    // met by then.
    bool runToCollision() {
        for (int i = 0; i < 200; ++i)
            for (const Report& report : world.step(step))
                if (report.other == &target) return true;
        return false;
    }

    World world;
    Floor cloth{Vector(0), 50, 50};
    Body cue, target;
};

TEST_F(Dynamics, AFullStunHitPassesOnItsShareOfTheSpeed) {
    // Without friction the cue ball gains no roll on its way, so the whole exchange is that of the
    // hit: 3 splits into 2.925 and 0.075.
    cloth.material.friction = 0;
    lay({-0.3, r, 0}, {0, r, 0});
    strike({3, 0, 0});
    ASSERT_TRUE(runToCollision());
    EXPECT_NEAR(target.velocity.x, 3 * (1 + 0.95) / 2, 1e-9);
    EXPECT_NEAR(cue.velocity.x, 3 * (1 - 0.95) / 2, 1e-9);
}

TEST_F(Dynamics, CutsLeaveAlongTheGhostBallLineAndNeverMiss) {
    double worst = 0;
    for (const double degrees : {15.0, 30.0, 45.0, 60.0, 75.0, 85.0, 89.0, 89.5}) {
        for (double speed = 1; speed <= 10; ++speed) {
            // At contact the centres are 2r apart, so this sideways offset makes the line between
            // them lean by the wanted angle: 30 degrees gives 0.04. At 89.5 degrees the paths
            // overlap by only about 0.000003.
            lay({-0.3, r, 0}, {0, r, 2 * r * std::sin(glm::radians(degrees))});
            // The thinnest cut at speed 1 moves the target at less than 0.009, and the ball must
            // not be put to sleep before its direction is read.
            world.sleepThreshold = 0;
            strike({speed, 0, 0});
            ASSERT_TRUE(runToCollision()) << degrees << " degrees at " << speed;
            worst = std::max(worst, std::abs(glm::degrees(std::atan2(target.velocity.z, target.velocity.x)) - degrees));
        }
    }
    RecordProperty("worstDegrees", testing::PrintToString(worst));
    EXPECT_LT(worst, 1e-6);
}

TEST_F(Dynamics, ASlidingBallRollsOnAtFiveSeventhsOfItsSpeed) {
    strike({2, 0, 0});
    run(1);
    EXPECT_NEAR(cue.velocity.x, 2 * 5.0 / 7, 1e-9);
    // Rolling means that the point on the cloth stands still, and for travel along +x that takes a
    // negative spin about z.
    EXPECT_NEAR(cue.spin.z * r, -cue.velocity.x, 1e-9);
}

TEST_F(Dynamics, ALowTipDrawsTheCueBallBackAndAHighOneMakesItFollow) {
    for (const double height : {-0.5, 0.5}) {
        lay({-0.3, r, 0}, {0, r, 0});
        strike({3, 0, 0}, height);
        run(1);
        // The product is positive only if the cue ball moves the way the height points: beyond 0.6
        // forwards for a high tip, beyond 0.6 backwards for a low one.
        EXPECT_GT(cue.velocity.x * height, 0.3) << height;
    }
}

TEST_F(Dynamics, ADownwardStrokeJumpsABallAndLandsAgain) {
    lay({-0.6, r, 0}, {0, r, 0});
    strike({4, -3, 0});
    // The target lies right in the path, so meeting nothing in 200 steps means that the cue ball
    // flew over it.
    EXPECT_FALSE(runToCollision());
    EXPECT_GT(cue.position.x, 1);
    EXPECT_EQ(cue.position.y, r);
}

TEST_F(Dynamics, AStrokeOutlastsASetVelocityAndIsCappedAsAWhole) {
    cloth.material.friction = 0;
    cue.maxSpeed = 12;
    strike({360, 0, 0}, 0.2);
    // Sleeping stops the ball but must not discard the queued stroke.
    cue.sleep();
    world.step(step);
    EXPECT_NEAR(cue.velocity.x, 12, 1e-9);
    // The cap scales speed and spin together: 360 becomes 12, and the spin of -4500 shrinks by the
    // same 30 times to -150.
    EXPECT_NEAR(cue.spin.z, -2.5 * 0.2 * 12 / r, 1e-9);
}

TEST_F(Dynamics, ATriggerCrossedWithinOneStepIsStillReported) {
    // The ball covers 0.06 in the step, from -1 to -0.94, but touches the trigger only for about
    // 0.006 around -0.97. It overlaps at neither end, so the path has to be tested and not just
    // the positions.
    Trigger trigger({-0.97, r, 0.0499}, 0.01);
    world.add(trigger);
    strike({12, 0, 0});
    EXPECT_EQ(world.step(step), (std::vector<Report>{{Report::Kind::Enter, &cue, &trigger}}));
    EXPECT_EQ(world.step(step), (std::vector<Report>{{Report::Kind::Exit, &cue, &trigger}}));
}

TEST_F(Dynamics, CastsMeetTheFirstSolidShapeOnTheirLayers) {
    Wall wall({{Vector(1, 0, -1), Vector(1, 0, 1), Vector(1, 1, 0)}});
    // Layers are bits: 3 asks for both, 2 for the wall alone, and 1 for the balls and the cloth.
    wall.layers = 2;
    world.add(wall);
    lay({-1, r, 0}, {0, r, r});
    const auto cast = [&](std::uint32_t layers, double limit = 5) {
        return world.cast(cue.position, r, {1, 0, 0}, limit, layers).value_or(CastResult{});
    };

    EXPECT_EQ(cast(3).shape, &target) << "neither the ball it starts in nor the cloth it slides along";
    // The target is r off the line and the centres are 2r apart at contact, so the cast ball stops
    // √3·r short, after 0.9307. That is why the limit of 0.9 below finds nothing.
    EXPECT_NEAR(cast(3).distance, 1 - std::sqrt(3.0) * r, 1e-12);
    EXPECT_NEAR(glm::distance(cast(3).point, target.position), r, 1e-12);
    EXPECT_EQ(cast(3, 0.9).shape, nullptr);
    EXPECT_EQ(cast(2).shape, &wall);
    EXPECT_NEAR(cast(2).point.x, 1, 1e-12);
    target.enabled = false;
    EXPECT_EQ(cast(3).shape, &wall);

    // A radius of 0 makes the cast a ray, which falls 1 while moving 1 along x and so meets the
    // cloth at (4, 0, 3).
    const auto ray = world.cast({3, 1, 3}, 0, glm::normalize(Vector(1, -1, 0)), 5, 1);
    ASSERT_TRUE(ray);
    EXPECT_LT(glm::distance(ray->point, Vector(4, 0, 3)) + glm::distance(ray->normal, up), 1e-12);
}

} // namespace
} // namespace korvi::dynamics
