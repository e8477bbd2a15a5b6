/*
 * Covers three small interface parts: the tap pointer, the button that sends messages when
 * pressed, and the on-screen log. Input is fed by hand and time is played in frames, so each check
 * follows the frames that deliver its effect.
 */
#include "engine/ui/Registry.h"
#include "hub/DebugManager.h"
#include "hub/DownButton.h"
#include "hub/Pointer.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

using SmallControls = EngineFixture;

TEST_F(SmallControls, OnlyAShortPressOnAPhoneIsATap) {
    const Handle<Pointer> onDesktop = spawn<Pointer>();
    // Set only after the first pointer was spawned; that one removes itself, and its handle is
    // empty by the end.
    display().isMobile = true;
    auto& pointer = spawn<Pointer>();
    int taps = 0;
    listen(pointer.OnSelecButton, [&] { ++taps; });
    // The limit lies between the two times: 0.25 adds no tap, then 0.15 adds the first.
    for (const double held : {0.25, 0.15}) {
        input().feed({.held = true});
        pointer.OnPointerDown();
        runFor(held);
        input().feed({.held = false});
        runFrames();
        EXPECT_EQ(taps, held < 0.2 ? 1 : 0);
    }
    EXPECT_FALSE(onDesktop);
}

TEST_F(SmallControls, ADownButtonSendsItsMessagesOnThePress) {
    struct Bell : Component {
        int rings = 0;
        void onCreate() override {
            expose("Ring", [this] { ++rings; });
        }
    };
    auto& bell = spawn<Bell>();
    // An unknown message and a missing receiver are passed over, so the bell rings once.
    spawn<DownButton>("down").senders = {{"Ring", bell}, {"Unknown", bell}, {"Ring", nullptr}};
    ui::registry().findClaimed("down")->press();
    runFrames();
    EXPECT_EQ(bell.rings, 1);
}

TEST_F(SmallControls, TheLogPanelStartsAfreshWhenFull) {
    spawn<DebugManager>().linesMaxCount = 2;
    for (const char* line : {"a", "b", "c", "d"}) DebugManager::DebugLog(line);
    // With a limit of two lines, "c" finds the panel full and clears it, then "d" is added.
    EXPECT_EQ(ui::Label("debugLog").text(), "c\nd\n");
}

} // namespace
} // namespace korvi::test
