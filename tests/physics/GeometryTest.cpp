/*
 * Checks that a sphere is tested against and clamped into a box that is moved, scaled and turned.
 */
#include "physics/Geometry.h"

#include <gtest/gtest.h>

namespace korvi::test {
namespace {

TEST(Geometry, ASphereIsKeptInsideATurnedBoxAxisByAxis) {
    Transform box;
    box.localPosition = {10, 0, 0};
    box.localScale = {4, 2, 2};
    // Half the box's length is 2, less the radius 0.5: the centre may go to 10 + 1.5 = 11.5.
    EXPECT_TRUE(Geometry::SphereInCube({11.5f, 0, 0}, 0.5f, box));
    EXPECT_FALSE(Geometry::SphereInCube({11.6f, 0, 0}, 0.5f, box));

    box.localRotation = euler({0, 90, 0});
    // After the turn the short side lies along x, so 13 is cut to 10 + 1 - 0.5 = 10.5, while 1
    // fits along z.
    const Vec3 clamped = Geometry::ClampPositionInCube({13, 0.25f, 1}, 0.5f, box);
    EXPECT_LT(glm::distance(clamped, Vec3(10.5f, 0.25f, 1)), 1e-5f);
}

} // namespace
} // namespace korvi::test
