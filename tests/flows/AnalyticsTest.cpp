#include "support/Device.h"

namespace korvi::test {
namespace {

using testing::HasSubstr;

/// The events that the server has heard of, one a line.
std::string clickThrough(Device& device) {
    device.waitForScreen("home");
    device.tap("home.settings");
    device.back();
    device.tap("home.oneOnOne");
    device.back();
    device.waitForScreen("home");
    device.run(0.5);
    return device.server().operate({"analytics"}).toStdString();
}

TEST(Analytics, TheMenuReportsItsButtonsOnlyWhenLive) {
    Device live;
    const std::string heard = clickThrough(live);
    EXPECT_THAT(heard, HasSubstr("settings_clicked\t{}"));
    EXPECT_THAT(heard, HasSubstr("one_vs_one_clicked\t{}"));

    Device quiet({}, {{"app", {{"isLive", false}}}});
    EXPECT_EQ(clickThrough(quiet), "");
}

} // namespace
} // namespace korvi::test
