/*
 * Checks when the view is redrawn and in which order blended objects are drawn. The fixture sets a
 * camera, a scenery square and a ball; look() returns whether that call drew something, and
 * settle() repeats it until the picture should be at rest.
 */
#include "engine/render/Viewfinder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SphereRenderer.h"
#include "engine/scene/Camera.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

struct Viewing : EngineFixture {
    Viewing() {
        camera.object().localPosition = {0, 0, -3};
        ground.mesh = unitSquare();
        ground.isScenery = true;
    }

    bool look() { return viewfinder.look(Viewfinder::findCamera(/*drawsToWindow=*/true)); }
    // The loop runs smoothingPasses + 1 times, one look more than the passes, so that a following
    // look() has nothing left to draw.
    void settle() {
        for (int tick = 0; tick <= Viewfinder::smoothingPasses; ++tick) look();
    }

    Camera& camera = spawn<Camera>();
    MeshRenderer& ground = spawn<MeshRenderer>();
    SphereRenderer& ball = spawn<SphereRenderer>();
    Viewfinder viewfinder;
};

TEST_F(Viewing, OnlyAChangeIsDrawnAndOnlyAChangeOfSceneryRedrawsThat) {
    // The changes add up on one fixture, so their order matters: the camera goes last because the
    // earlier steps need it.
    const std::tuple<const char*, bool, std::function<void()>> changes[] = {
        {"a ball rolls", true,
         [&] {
             ball.object().localRotation = euler({10, 0, 0});
         }},
        {"a ball is hidden", true, [&] { ball.object().setActive(false); }},
        {"the cloth is dyed", false, [&] { ground.material().color.r = 0; }},
        {"the camera moves", false, [&] { camera.object().localPosition.y = 1; }},
        {"the window grows", false, [] { display().width *= 2, display().height *= 2; }},
        {"the camera goes", false, [&] { camera.setEnabled(false); }},
    };
    for (const auto& [what, keepsScenery, change] : changes) {
        settle();
        EXPECT_FALSE(look()) << what;
        change();
        EXPECT_TRUE(look()) << what;
        // A count above zero means the finished scenery was kept; a scenery change has to bring it
        // back to zero.
        EXPECT_EQ(viewfinder.passes() > 0, keepsScenery) << what;
    }
    // There is no settle() before this: once the camera is disabled, one look() must be enough.
    EXPECT_FALSE(look());
}

TEST_F(Viewing, BlendedThingsGoByOrderThenFromFarToNear) {
    for (const auto& [z, order] : {std::pair{-1.0f, 0}, {1.0f, 0}, {2.0f, 1}}) {
        auto& sphere = spawn<SphereRenderer>();
        sphere.object().localPosition.z = z;
        sphere.order = order;
    }
    std::vector<float> depths;
    for (const Draw& draw : Frame::capture(camera).props) depths.push_back(draw.transform[3].z);
    // Seen from z = -3, the order 0 spheres lie 4, 3 and 2 away (the fixture's ball is the one at
    // 0). The one at z = 2 is farthest, yet comes last because its order is 1.
    EXPECT_THAT(depths, testing::ElementsAre(1, 0, -1, 2));
}

} // namespace
} // namespace korvi::test
