/*
 * Walks a small set of screens with the back key. Routes map a screen and a control to the next
 * screen, and the key follows the current screen's back route unless an overlay or a disabled
 * button stands in its way. The navigator raises one event for a press over an overlay and another
 * for a press at the root.
 */
#include "engine/ui/Navigator.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

using Navigation = EngineFixture;
using ui::Route;

TEST_F(Navigation, TheBackKeyWalksTheStackUnlessSomethingBlocksIt) {
    // "Start" leads to a from any screen, a.next leads on to b, and b.back returns. The last list
    // makes a the root.
    auto& navigator = spawn<ui::Navigator>(
        std::vector<Route>{{Route::anywhere, "Start", "a"}, {"a", "a.next", "b"}, {"b", "b.back", Route::back}},
        QStringList{"a"});
    int backAtRoot = 0;
    listen(navigator.onBackAtRoot, [&] { ++backAtRoot; });
    QStringList backOverOverlays;
    listen(navigator.onBackOverOverlay, [&](const QString& overlay) { backOverOverlays.append(overlay); });
    const auto screenAfterBackKey = [&] {
        navigator.pressBackKey();
        runFrames();
        return navigator.currentScreen();
    };
    ui::navigate("Start");
    click("a.next");
    EXPECT_FALSE(ui::View("a").visible());

    ui::Overlay overlay("busy");
    overlay.show();
    EXPECT_EQ(screenAfterBackKey(), "b");
    EXPECT_EQ(backOverOverlays, QStringList{"busy"}); // for its owner to give up what it waits on
    overlay.hide();

    // A question over the screen takes the back key as its "no", and a notice without one keeps it.
    ui::Overlay question("ask");
    ui::Button no("ask.cancel");
    listen(no.onClick, [&] { question.hide(); });
    // While its cancel button is hidden, the question swallows the key and stays open.
    no.setVisible(false);
    question.show();
    EXPECT_EQ(screenAfterBackKey(), "b");
    EXPECT_TRUE(question.visible());
    no.setVisible(true);
    EXPECT_EQ(screenAfterBackKey(), "b");
    EXPECT_FALSE(question.visible());
    // "ask" appears once, for the press without a cancel button; the second press clicked that
    // button and was not announced.
    EXPECT_EQ(backOverOverlays, (QStringList{"busy", "ask"}));
    // The state stays with the widget's name after this temporary model is gone, so the next press
    // finds the button disabled.
    ui::Button("b.back").setEnabled(false);
    EXPECT_EQ(screenAfterBackKey(), "b");
    ui::Button("b.back").setEnabled(true);
    EXPECT_EQ(screenAfterBackKey(), "a");
    EXPECT_EQ(backAtRoot, 0);
    EXPECT_EQ(screenAfterBackKey(), "a");
    EXPECT_EQ(backAtRoot, 1);
}

} // namespace
} // namespace korvi::test
