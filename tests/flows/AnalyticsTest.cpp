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

/// The menu is built afresh after every match and every shop visit; a tap must still be heard once.
TEST(Analytics, ATapIsHeardOnceHoweverOftenTheMenuWasBuilt) {
    Device device;
    device.waitForScreen("home");
    for (int match = 0; match < 3; ++match) {
        device.tap("home.twoPlayers");
        device.tap("hud.leave");
        device.tap("dialog.ok");
        device.waitForScreen("home");
    }
    device.tap("home.settings");
    device.back();
    device.tap("home.shop");
    device.waitUntil("the shop", [](const Json& look) { return look["scene"] == "shop"; });
    device.run(0.5);
    const QString heard = device.server().operate({"analytics"});
    EXPECT_EQ(heard.count("settings_clicked"), 1) << heard.toStdString();
    EXPECT_EQ(heard.count("shop_clicked"), 1) << heard.toStdString();
}

} // namespace
} // namespace korvi::test
