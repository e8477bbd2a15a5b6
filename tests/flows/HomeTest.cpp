#include "support/Device.h"

namespace korvi::test {
namespace {

/// The left edge of each control on view, by name.
std::map<std::string, double> leftEdges(Device& device) {
    std::map<std::string, double> edges;
    const Json layout = device.ask({{"do", "layout"}});
    for (const Json& control : layout["controls"]) edges[control["name"]] = control["x"];
    return edges;
}

/// In a language that reads from the right the home screen turns as a whole, and back again in English: each pair
/// stands in the reading order, the first read first.
TEST(Home, TheScreenTurnsWithALanguageThatReadsFromTheRight) {
    const std::pair<const char*, const char*> inReadingOrder[] = {
        {"home.profile", "home.freeCoins"},   {"home.oneOnOne", "home.tournament"}, {"home.tournament", "home.friends"},
        {"home.computer", "home.twoPlayers"}, {"home.store", "home.shop"},          {"home.chat", "home.settings"},
    };
    Device device;
    device.waitForScreen("home");
    for (const int language : {2, 0}) { // Arabic, then English
        device.tap("home.settings");
        device.tap(QString("settings.language.%1.choose").arg(language));
        device.tap("settings.back");
        device.waitForScreen("home");
        device.run(0.5); // the cards settle
        const auto edges = leftEdges(device);
        for (const auto& [first, second] : inReadingOrder) {
            ASSERT_TRUE(edges.contains(first) && edges.contains(second)) << first << " " << second;
            if (language == 2)
                EXPECT_GT(edges.at(first), edges.at(second)) << first << " before " << second;
            else
                EXPECT_LT(edges.at(first), edges.at(second)) << first << " before " << second;
        }
    }
}

} // namespace
} // namespace korvi::test
