/*
 * Fixes the conventions of the scene's space: the direction and range of angles, how children
 * combine with their parent, how world points map to the screen and back, and how curves behave
 * beyond their keys.
 */
#include "engine/math/Curve.h"
#include "engine/scene/Camera.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

using Space = EngineFixture;

// Works for vectors of two or three components, with a tolerance of 0.001.
MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

TEST_F(Space, AnglesAreLeftHandedAndReadBackFrom0To360) {
    EXPECT_THAT(euler({0, 90, 0}) * Axis::forward, IsNear(Axis::right));
    EXPECT_THAT(euler({90, 0, 0}) * Axis::forward, IsNear(-Axis::up));
    // Negative angles come back a full turn higher: -20 as 340 and -90 as 270.
    EXPECT_THAT(eulerAnglesOf(euler({-20, -90, 30})), IsNear(Vec3(340, 270, 30)));
    EXPECT_THAT(eulerAnglesOf(lookRotation({1, 0, -1})), IsNear(Vec3(0, 135, 0)));
}

TEST_F(Space, ChildrenFollowTheirParentAndKeepTheirPlaceWhenMoved) {
    GameObject& parent = scenes().create("parent");
    parent.localPosition = {1, 0, 0};
    parent.localRotation = euler({0, 90, 0});
    parent.localScale = Vec3(2);
    GameObject& child = parent.createChild("child");
    child.localPosition = {0, 0, 1};
    // The offset (0, 0, 1) is doubled by the scale, turned to (2, 0, 0) and then moved by (1, 0,
    // 0). Any other order of these steps gives another place.
    EXPECT_THAT(child.position(), IsNear(Vec3(3, 0, 0)));
    child.setParent(nullptr);
    // Without a parent the local position is the world position, so the child has not moved.
    EXPECT_THAT(child.localPosition, IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(child.forward(), IsNear(Axis::right));
}

TEST_F(Space, ScreenPointsAgreeWithTheProjection) {
    auto& camera = spawn<Camera>();
    camera.object().localPosition = {0, 2, -2};
    camera.object().lookAt(Vec3(0));
    const Vec3 point{0.5f, 0, 0.3f};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 screen = camera.worldToScreenPoint(point);
        const glm::vec4 clip = camera.projectionMatrix() * camera.viewMatrix() * glm::vec4(point, 1);
        // Dividing by w gives -1 to 1; adding 1 and multiplying by half of 1280 by 720 turns that
        // into pixels, with 0 landing at the centre, (640, 360).
        EXPECT_THAT(Vec2(screen), IsNear((Vec2(clip) / clip.w + 1.0f) * Vec2(640, 360)));
        const Ray ray = camera.screenPointToRay(screen);
        // The depth along the ray is not given back, so the ray is followed to the plane y = 0,
        // where the point lies.
        EXPECT_THAT(ray.origin - ray.direction * (ray.origin.y / ray.direction.y), IsNear(point));
    }
}

TEST_F(Space, CurvesFollowTheirKeysAndLevelOff) {
    const Curve line = Curve::linear(1, 10, 3, 30);
    // The line climbs 10 per unit from 10 at 1, which gives 15 at 1.5; before the first key and
    // after the last the end values hold.
    EXPECT_FLOAT_EQ(line.evaluate(1.5f), 15);
    EXPECT_EQ(line.evaluate(0), 10);
    EXPECT_EQ(line.evaluate(9), 30);
}

} // namespace
} // namespace korvi::test
