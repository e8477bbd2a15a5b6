/*
 * Feeds pointer positions and button states to the input one frame at a time and checks which
 * mouse states InputOutput raises, for a mouse, for a finger and while the camera pad is held. The
 * fixture gathers the states, and frameWith() hands them over and empties the list, so an
 * expectation covers a single frame.
 */
#include "engine/ui/Registry.h"
#include "physics/Camera3DRotator.h"
#include "physics/InputOutput.h"
#include "physics/ShotController.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

using enum MouseState;
using States = std::vector<MouseState>;

class TablePointer : public EngineFixture {
protected:
    TablePointer() {
        InputOutput::usedCamera = spawn<Camera>();
        spawn<InputOutput>();
        listen(InputOutput::OnMouseState, [this](MouseState state) { raised.push_back(state); });
    }

    States frameWith(Vec2 position, bool held) {
        input().feed({position, held});
        runFrames();
        return std::exchange(raised, {});
    }

    States raised;
};

TEST_F(TablePointer, AMouseAlsoReportsWhileItsButtonIsUp) {
    EXPECT_EQ(frameWith({100, 100}, false), States{Move});
    EXPECT_EQ(frameWith({100, 100}, false), States{Stay});
    EXPECT_EQ(frameWith({200, 100}, true), (States{Down, Press, PressAndStay}));
    EXPECT_EQ(frameWith({210, 100}, true), (States{Press, PressAndMove}));
    // Ten pixels in a frame of a sixtieth of a second make 600 a second.
    EXPECT_NEAR(InputOutput::mouseScreenSpeed.x, 600, 0.01);
    EXPECT_EQ(frameWith({220, 100}, false), (States{Move, Up}));
    EXPECT_EQ(InputOutput::mouseScreenSpeed, Vec3(0));
    EXPECT_EQ(InputOutput::mouseWordRay.direction, Vec3(0));
}

TEST_F(TablePointer, AFingerReportsOnlyWhileItTouches) {
    InputOutput::isMobilePlatform = true;
    EXPECT_EQ(frameWith({100, 100}, false), States{});
    // The screen's far corner still counts as inside; one pixel further does not.
    EXPECT_EQ(frameWith({1280, 720}, true), (States{Down, Press, PressAndStay}));
    EXPECT_TRUE(InputOutput::inUsedCameraScreen());
    EXPECT_EQ(frameWith({1281, 720}, false), States{Up});
    EXPECT_FALSE(InputOutput::inUsedCameraScreen());
}

TEST_F(TablePointer, TheCameraPadOrbitsWhileHeldAndHandsThePointerBack) {
    auto& pad = spawn<Camera3DRotator>();
    const auto centre = pad.tableCameraCenter = scenes().create("Centre");
    ui::WidgetState& control = *ui::registry().findClaimed("cue.cameraPad");
    control.report("radius", 23);

    control.press();
    // The first held frame sets the starting point, and the second drags 10 right and 40 up from
    // it.
    frameWith({100, 100}, true);
    frameWith({110, 60}, true);
    runFor(5);
    EXPECT_FALSE(ShotController::canControl);
    EXPECT_NEAR(centre->localEulerAngles().y, 45, 1);
    // The angle is read back between 0 and 360, so a tilt of -15 shows as 345.
    EXPECT_NEAR(centre->localEulerAngles().z, 360 - 15, 0.01);

    frameWith({110, 60}, false);
    const Quat released = centre->localRotation;
    // This drag does not begin with a press on the pad, so the camera must stay still.
    frameWith({300, 300}, true);
    frameWith({320, 300}, true);
    EXPECT_EQ(centre->localRotation, released);
    EXPECT_TRUE(ShotController::canControl);

    control.press();
    runFrames();
    // The pad goes while it is held and never sees a release. The static canControl outlives it,
    // so the pad has to restore it on its way out.
    pad.object().destroy();
    runFrames();
    EXPECT_TRUE(ShotController::canControl) << "the next table's cue would be dead";
}

} // namespace
} // namespace korvi::test
