/*
 * Checks the small helpers that the screens share: marked-up text, routines that outlive a scene,
 * camera fitting, the safe area and information windows. Display size, orientation and safe area
 * are set on the fixture's display, and frames are run where a component has to notice the change.
 * The camera is the exception, as its test asks for the calculation directly.
 */
#include "engine/ui/Registry.h"
#include "screens/Coroutiner.h"
#include "screens/DeviceChange.h"
#include "screens/Extention.h"
#include "screens/FixedRatio.h"
#include "screens/InfoManager.h"
#include "screens/SafeArea.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

using ScreenUtilities = EngineFixture;

// The flag is written after the wait, so it must outlive the routine.
Routine setAfterASecond(bool* flag) {
    co_await seconds(1);
    *flag = true;
}

TEST_F(ScreenUtilities, MarkedUpTextBecomesRichText) {
    // A piece is text, colour and style split by colons and ended by a semicolon. What follows the
    // last semicolon is dropped, so "no end" gives nothing and "rest" disappears. The word love
    // turns into a heart, and rainbow colours letter by letter.
    const std::pair<const char*, const char*> cases[] = {
        {"no end", ""},
        {"Hi:red:b;there;rest", "<b><color=#FF0000>Hi</color></b>there"},
        {" love:gold;", "<color=#FFD700> \u2764</color>"},
        {"ab:rainbow;", "<color=#FF0000>a</color><color=#FFA500>b</color>"},
    };
    for (const auto& [input, rich] : cases) EXPECT_EQ(Extention::Color(input), rich);
    EXPECT_EQ(StringEx::ToColor("#FF0000"), Color(1, 0, 0, 1));
    // The hash may be left out, and a fourth pair of digits is the alpha: 80 in hex is 128 of 255.
    EXPECT_EQ(StringEx::ToColor("00FF0080"), Color(0, 1, 0, 128 / 255.0f));
    EXPECT_FALSE(StringEx::ToColor("green"));
}

TEST_F(ScreenUtilities, AHostedRoutineOutlivesItsSceneAndThenGoes) {
    bool finished = false;
    const Handle<GameObject> host = Coroutiner::StartCoroutine(setAfterASecond(&finished));
    scenes().define("next", [] {});
    // The scene changes before the second is over, so the routine finishes only if its host is
    // carried across. The empty handle then shows that the host was removed.
    scenes().load("next");
    runFor(1.1);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(host);
}

TEST_F(ScreenUtilities, TheCameraIsFittedToAFixedWidth) {
    display().width = 500;
    display().height = 1000;
    auto& camera = spawn<Camera>();
    auto& ratio = camera.object().add<FixedRatio>();
    ratio.UnitsSize = 10;
    ratio.constraint = FixedRatio::Constraint::Landscape;
    ratio.ComputeResolution();
    // 10 units across 500 pixels make 20 units down 1000, and the orthographic size is half the
    // height. The bottom left corner is therefore at -5, -10.
    EXPECT_EQ(camera.orthographicSize, 10);
    EXPECT_EQ(ratio.BottomLeft(), Vec3(-5, -10, 0));
}

TEST_F(ScreenUtilities, TurningThePhoneOverMovesTheSafeAreaButPortraitIsIgnored) {
    spawn<DeviceChange>();
    spawn<SafeArea>();
    runFrames();
    const auto frameAfterTurningTo = [this](Orientation orientation) {
        display().orientation = orientation;
        runFrames();
        return ui::registry().findClaimed("safeArea")->extras["frame"].toRectF();
    };
    // Set before either turn, so the full frame for portrait shows that this orientation is passed
    // over. The later 0.25 and 0.75 are 320 and 960 as parts of a width of 1280.
    display().safeArea = {320, 0, 960, 720};
    EXPECT_EQ(frameAfterTurningTo(Orientation::Portrait), QRectF(0, 0, 1, 1));
    EXPECT_EQ(frameAfterTurningTo(Orientation::LandscapeRight), QRectF(0.25, 0, 0.75, 1));
}

TEST_F(ScreenUtilities, ClosingAnInformationWindowCallsItsSenderOnce) {
    struct Buyer : Component {
        int purchases = 0;
        void onCreate() override {
            // The window is given its callback as a name, so the component has to expose the
            // function under it.
            expose("PurchaseCoins", [this] { ++purchases; });
        }
    };
    auto& buyer = spawn<Buyer>();
    spawn<InfoManager>("FirstTimeBuy");
    InfoManager::Open("Unknown", buyer, "PurchaseCoins");
    InfoManager::Open("FirstTimeBuy", buyer, "PurchaseCoins", "Text");
    EXPECT_EQ(ui::registry().openOverlays, QStringList{"info.FirstTimeBuy"});
    click("info.FirstTimeBuy.close");
    // The window is closed by now, so this click must not count as a second purchase.
    click("info.FirstTimeBuy.close");
    EXPECT_EQ(buyer.purchases, 1);
}

} // namespace
} // namespace korvi::test
