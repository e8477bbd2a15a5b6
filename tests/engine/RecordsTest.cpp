/*
 * Checks that input of the wrong type falls back to defaults, both in records read from JSON and
 * in settings, while the fitting values beside it are kept.
 */
#include "engine/core/Settings.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

using Records = EngineFixture;

struct Seat {
    QString name;
    int coins = 5;
    KORVI_FIELDS(name, coins)
};

struct Lounge {
    std::vector<Seat> seats;
    std::optional<Seat> host;
    KORVI_FIELDS(seats, host)
};

TEST_F(Records, UnfitValuesKeepTheirDefaults) {
    // The host is no object and stays unset, the coins exceed an int and stay 5, the null seat is
    // dropped, and the name 1 leaves an empty name.
    const auto lounge = parseRecord<Lounge>(R"({"host":3,"seats":[{"coins":9999999999,"name":"é"},null,{"name":1}]})");
    EXPECT_EQ(recordText(lounge.value()), R"({"seats":[{"name":"é","coins":5},{"name":"","coins":5}]})");
    // Unlike a bad field, text that is no complete object fails as a whole, and the 100,000 open
    // brackets must do so without exhausting the stack.
    for (const QString& text : {QString(), QString("[]"), QString("{\"seats\":"), QString(100'000, '[')})
        EXPECT_FALSE(parseRecord<Lounge>(text));
}

TEST_F(Records, ASettingOfTheWrongTypeGivesWayToItsDefault) {
    settings().overlay({{"window", {{"width", "wide"}, {"height", 600}}}});
    EXPECT_EQ(setting<int>("window.width"), 1280);
    EXPECT_EQ(setting<int>("window.height"), 600);
}

} // namespace
} // namespace korvi::test
