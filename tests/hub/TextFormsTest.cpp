/*
 * Checks the text forms that DataManager and NetworkManager write and read back: vectors,
 * bracketed lists, shots, colours and player profiles. The tests compare exact strings in one
 * direction and exact values in the other. The strict readers give no result for faulty text,
 * while the lenient vector reader puts zeros in its place. The fixture sets a German locale before
 * each test, so a conversion that followed the locale would write or expect a decimal comma and
 * fail.
 */
#include "backend/Player.h"
#include "hub/DataManager.h"
#include "hub/NetworkManager.h"
#include "support/EngineFixture.h"

#include <QLocale>

#include <clocale>

namespace korvi::test {
namespace {

/// Everything here runs under a locale with a decimal comma.
class TextForms : public EngineFixture {
protected:
    TextForms() {
        QLocale::setDefault(QLocale::German);
        std::setlocale(LC_ALL, "de_DE.UTF-8"); // where it is installed
    }
};

TEST_F(TextForms, VectorsAreWrittenAsLettersOrSevenDigits) {
    // Negative zero equals zero and so gets its letter. Numbers without a letter have up to seven
    // significant digits and turn to an exponent outside the middle range: 1e-4f stays 0.0001 and
    // 1234567 stays whole, but 1e7f becomes 1E+07.
    const std::pair<Vec3, const char*> cases[] = {
        {{-0.0f, 0, 0}, "z"},
        {{1, 1, 1}, "o"},
        {{0, 0, -1}, "b"},
        {{0.5f, -1, 0.25f}, "(0.5, -1, 0.25)"},
        {{0.9999999f, 0, 0}, "(0.9999999, 0, 0)"},
        {{1e-4f, 1.5e-5f, 1234567}, "(0.0001, 1.5E-05, 1234567)"},
        {{1e7f, 0, 0}, "(1E+07, 0, 0)"},
    };
    for (const auto& [vector, text] : cases) {
        EXPECT_EQ(DataManager::Vector3ToString(vector), text);
        EXPECT_EQ(DataManager::TryVector3FromString(text), vector) << text;
    }
}

TEST_F(TextForms, FaultyVectorsReadLenientlyOrNotAtAll) {
    // A component that is missing, no number or not finite becomes 0, and a fourth is dropped.
    // Spaces vanish before the split, so "1 2 3" is the single component 123.
    const std::pair<const char*, Vec3> cases[] = {
        {"(1, 2)", {1, 2, 0}}, {"(1,2,3,4)", {1, 2, 3}}, {"(a, 2, +3)", {0, 2, 3}},       {"1 2 3", {123, 0, 0}},
        {"", {0, 0, 0}},       {"R", {0, 0, 0}},         {"(nan, inf, 1E99)", {0, 0, 0}},
    };
    for (const auto& [text, vector] : cases) {
        EXPECT_EQ(DataManager::Vector3FromString(text), vector) << text;
        EXPECT_FALSE(DataManager::TryVector3FromString(text)) << text;
    }
}

TEST_F(TextForms, SplittersKeepOnlyWhatWasClosed) {
    // A field counts once a semicolon or the closing bracket ends it, so "[a;b;c" loses its c.
    // Empty brackets still hold one empty field, while empty text holds none.
    const std::pair<const char*, QStringList> cases[] = {{"[a; b ;c]more", {"a", "b", "c"}},
                                                         {"[a;b;c", {"a", "b"}},
                                                         {"[;]", {"", ""}},
                                                         {"[]", {""}},
                                                         {"]", {""}},
                                                         {"", {}}};
    for (const auto& [text, fields] : cases) EXPECT_EQ(DataManager::ConvertDataToStringArray(text), fields) << text;
    // Each record keeps its brackets, so it can go straight on to the field splitter; one that is
    // never closed is dropped.
    EXPECT_EQ(DataManager::ConvertArrayDataToStringArray("[1; 2] [3;4]x"), (QStringList{"[1;2]", "[3;4]"}));
    EXPECT_TRUE(DataManager::ConvertArrayDataToStringArray("[1;2").isEmpty());
}

TEST_F(TextForms, ShotsAndColoursComeBackAndShortOnesAreRefused) {
    const Impulse shot{{0.1f, 0, -0.2f}, {0, 0, 1}};
    EXPECT_EQ(DataManager::ImpulseToString(shot), "[(0.1, 0, -0.2);f]");
    EXPECT_EQ(DataManager::TryImpulseFromString("[(0.1, 0, -0.2);f]"), shot);
    EXPECT_EQ(DataManager::ColorToString({1, 0.5f, 0, 2}), "[1;0.5;0;2]");
    EXPECT_EQ(DataManager::ColorFromString("[1;0.5;0;2]"), Color(1, 0.5f, 0, 2));
    // Each text has to fail both readers. "[1;2;x;4]" has a colour's four fields, but one is no
    // number; "[z;(1,2,nan)]" has a shot's two, but one component is not finite.
    for (const char* text : {"", "[z]", "[1;2;x;4]", "[z;(1,2,nan)]"}) {
        EXPECT_FALSE(DataManager::TryImpulseFromString(text)) << text;
        EXPECT_FALSE(DataManager::TryColorFromString(text)) << text;
    }
}

TEST_F(TextForms, AProfileSurvivesTheTripWhateverItsName) {
    // These two are not in the info struct below, yet they show in the text, between the prize and
    // the theme.
    Player::PlayerData().currentCue = 2;
    Player::PlayerData().experience = 150;
    const auto profile = std::make_shared<PlayerProfile>(PlayerProfileDataInfo{.id = "5f2a",
                                                                               .imageName = "avatar3",
                                                                               .userName = "Guest;12",
                                                                               .state = PlayerState::Playing,
                                                                               .coins = -5,
                                                                               .prize = 1000,
                                                                               .theme = 1,
                                                                               .isTournament = true});
    const QString text = NetworkManager::PlayerToString(profile);
    // A semicolon in the name would end its field early, so it is written as a comma.
    EXPECT_EQ(text, "5f2a;;avatar3;Guest,12;4;-5;1000;2;3;1;False;True;");

    // Whether the profile is a friend comes from this callback, not from the text, which stays the
    // same when the profile is written again.
    const auto read = NetworkManager::PlayerFromString(text, [](const QString& id) { return id == "5f2a"; });
    EXPECT_EQ(NetworkManager::PlayerToString(read), text);
    EXPECT_TRUE(read->isFriend);
    // Without its last semicolon the closing True is an unfinished field and reads as false.
    EXPECT_FALSE(NetworkManager::PlayerFromString(text.chopped(1), {})->isTournament);
    EXPECT_EQ(NetworkManager::PlayerFromString("", {})->id, "-1");
    // Direction marks and control characters are dropped from a name on reading, leaving three
    // letters.
    const QString hiding = QString("a;;;") + QChar(0x202E) + 'A' + QChar(0x200F) + 'n' + QChar(0) + 'n' + QChar(7) +
                           ";0;0;0;0;1;0;False;False;";
    EXPECT_EQ(NetworkManager::PlayerFromString(hiding, {})->userName, "Ann");
    // An empty state, a number too large for 32 bits, and a 1 where True or False belongs.
    for (const char* spoilt : {"a;;;n;;", "a;;;n;0;9999999999;", "a;;;n;0;0;0;0;0;0;1;"})
        EXPECT_EQ(NetworkManager::PlayerFromString(spoilt, {}), nullptr) << spoilt;
}

} // namespace
} // namespace korvi::test
