#include "localization/Utility.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

using Chanakya = EngineFixture;

TEST_F(Chanakya, SignsMoveToWhereTheyAreDrawn) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"\u0915\u093F", "\u00E7\u00B7\u00A4"},                                // short i before its consonant
        {"\u0938\u094D\u0915\u093F", "\u00E7S\u00B7\u00A4"},                   // and before the whole cluster
        {"\u093F\u0915", "\u093F\u00B7\u00A4"},                                // but not from the very start
        {"\u0924\u0930\u094D\u0915", "\u00CC\u00B7\u00A4\u00FC"},              // reph behind its consonant
        {"\u0924\u0930\u094D\u0915\u093E", "\u00CC\u00B7\u00A4\u00E6\u00FC"},  // and behind the aa sign
        {"\u0924\u0930\u094D\u0938\u094D\u0915", "\u00CCS\u00B7\u00A4\u00FC"}, // and behind half letters
        {"\u0930\u094D\u0915", "\u00DAU\u00F7\u00B7\u00A4"},                   // but not from the very start
        {"\u0921\u093C\u093F", "\u00E7\u00C7\u00B8"},                          // short i before a nukta letter
        {"\u0915\u094D\u0937\u092E\u093E", "\u00FF\u00E6\u00D7\u00E6"},        // a conjunct before its letters
        {"\u092B\u094D\u0924", "xU\u00CC"},                                    // the control code is moved
        {"\u0967\u09682 n_:x", "122 ~~\u00D1&"},
    };
    for (const auto& [hindi, glyphs] : cases) EXPECT_EQ(Utility::ConvertToChanakya(hindi), glyphs) << hindi;
}

TEST_F(Chanakya, EndsOnAnyJumbleOfSigns) {
    const QString pieces = "\u093F\u094D\u094D\u0930\u0930\u0915\u093E\u0902: \u00E7\u00FC";
    for (int round = 0; round < 1500; ++round) {
        QString text;
        for (int length = rng().range(1, 12); length > 0; --length) text += pieces[rng().range(0, int(pieces.size()))];
        EXPECT_FALSE(Utility::ConvertToChanakya(text).contains(QChar(0x094D))) << text.toStdString();
    }
}

} // namespace
} // namespace korvi::test
