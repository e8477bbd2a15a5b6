/*
 * Checks that a newer question replaces the one on screen together with its callback, and that a
 * question without a cancel choice ignores cancel.
 */
#include "screens/Popup.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

using Dialog = EngineFixture;

TEST_F(Dialog, TheLastQuestionWinsAndItsCallbackMayAskAnother) {
    Popup popup("dialog");
    QStringList answers;
    popup.Show("First", "", PopUpType::OkCancel, bind([&] { answers << "first"; }));
    popup.Show("Second", "", PopUpType::Ok, bind([&] {
                   // The popup must be hidden before the callback runs; hiding it afterwards would
                   // take down the third question asked here.
                   answers << (popup.IsVisible() ? "still up" : "second");
                   popup.Show("Third", "", PopUpType::OkCancel);
               }));
    click("dialog.cancel");
    EXPECT_TRUE(popup.IsVisible());
    click("dialog.ok");
    EXPECT_EQ(ui::Label("dialog.title").text(), "Third");
    click("dialog.cancel");
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_EQ(answers, QStringList{"second"});
}

} // namespace
} // namespace korvi::test
