/*
 * Checks the language files and the manager that serves them. The files are compared with the
 * English one and with the keys found in the screens' QML, and a spawned LocalizationManager is
 * then switched between languages to see labels, fonts and the stored choice follow. The fixture
 * provides LabelTexts as the text provider up front, which gives the KeyedText labels a source for
 * their texts.
 */
#include "engine/core/Assets.h"
#include "localization/LocalizedComponent.h"
#include "localization/Utility.h"
#include "platform/Preferences.h"
#include "support/EngineFixture.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace korvi::test {
namespace {

class Languages : public EngineFixture {
protected:
    Languages() { engine().provide<ui::TextProvider>(std::make_shared<LabelTexts>()); }

    // Also checks the file while reading it: a repeated key or an empty text fails the calling
    // test, but the set is still returned.
    static QSet<QString> keysOf(const QString& name) {
        const auto language = parseRecord<Language>(*readAsset("Localization/" + name + ".json"));
        QSet<QString> keys;
        for (const KeyValue& entry : language.value().data) {
            EXPECT_FALSE(keys.contains(entry.key) || entry.value.isEmpty()) << entry.key.toStdString();
            keys.insert(entry.key);
        }
        return keys;
    }
};

TEST_F(Languages, EveryLanguageHasEveryKeyThatAScreenUses) {
    const QSet<QString> english = keysOf("English");
    // Both differences are needed: a language with one key missing and one too many would pass a
    // mere comparison of counts.
    for (const QString& name : spawn<LocalizationManager>().m_Languages) {
        EXPECT_THAT(english - keysOf(name), testing::IsEmpty()) << "missing in " << name.toStdString();
        EXPECT_THAT(keysOf(name) - english, testing::IsEmpty()) << "only in " << name.toStdString();
    }
    // Keys put together at run time are caught when their screen loads, as a fault.
    const QRegularExpression use(R"re([a-z]Key: "([\w.]+)"(?! \+))re");
    int uses = 0;
    for (QDirIterator screens(":/Korvi", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); screens.hasNext();) {
        QFile screen(screens.next());
        ASSERT_TRUE(screen.open(QIODevice::ReadOnly));
        // The captured part is the key between the quotes. A literal followed by " +" is skipped,
        // being just the beginning of a key.
        for (const auto& match : use.globalMatch(QString(screen.readAll()))) {
            ++uses;
            EXPECT_TRUE(english.contains(match.captured(1))) << match.captured(1).toStdString();
        }
    }
    // With a wrong path or pattern the loop would check nothing and still pass.
    EXPECT_GT(uses, 0);
}

TEST_F(Languages, LabelsFollowAtOnceAndFlipOnlyWhenTheyKeepToASide) {
    auto& manager = spawn<LocalizationManager>();
    ui::KeyedText side;
    ui::KeyedText centred;
    side.setKey("common.ok");
    centred.setKey("common.ok");
    // A centred label keeps to neither side, so a right-to-left language must leave its alignment
    // and margins alone.
    centred.setDesignedAlignment(Qt::AlignHCenter);
    EXPECT_EQ(side.text, "OK");

    // The keys are not set again after this; the labels have to pick up the change by themselves.
    manager.SetLanguage("Arabic");
    EXPECT_TRUE(side.text.isRightToLeft());
    EXPECT_EQ(std::pair(side.alignment, side.marginsSwapped), std::pair(int{Qt::AlignRight}, true));
    EXPECT_EQ(std::pair(centred.alignment, centred.marginsSwapped), std::pair(int{Qt::AlignHCenter}, false));
    manager.SetLanguage("English");
    EXPECT_EQ(std::pair(side.alignment, side.marginsSwapped), std::pair(int{Qt::AlignLeft}, false));
}

TEST_F(Languages, TheChoiceOutlivesBadNamesALogoutAndARestart) {
    auto& manager = spawn<LocalizationManager>();
    // Only the first name is a language. The others must leave the choice as it stands, even the
    // last, which is a path out of the folder.
    for (const char* name : {"Hindi", "Klingon", "", "../settings"}) manager.SetLanguage(name);
    EXPECT_EQ(manager.Language(), "Hindi");
    EXPECT_EQ(manager.GetValue("no.such.key"), "Missing Text");
    // The choice has to be found again after the preferences are emptied and the engine restarted.
    platform::preferences().removeAll();
    restartEngine();
    EXPECT_EQ(spawn<LocalizationManager>().Language(), "Hindi");
}

TEST_F(Languages, HindiIsConvertedOnlyForTheDisplayFont) {
    auto& manager = spawn<LocalizationManager>();
    // The second entry is the display font. While it is empty, Hindi stays in Unicode and uses the
    // plain font; once it has a name, the same text comes out as Chanakya glyph codes.
    manager.m_FontAssets = {"Plain", ""};
    manager.SetLanguage("Hindi");
    const QString unicode = manager.GetValue("common.ok");
    EXPECT_EQ(unicode.front().script(), QChar::Script_Devanagari);
    EXPECT_EQ(manager.GetFontAsset(), "Plain");

    manager.m_FontAssets[1] = "Display";
    EXPECT_EQ(manager.GetValue("common.ok"), Utility::ConvertToChanakya(unicode));
    EXPECT_EQ(manager.GetFontAsset(), "Display");
}

TEST_F(Languages, TheFirstOfTwoEntriesWithOneKeyWins) {
    // Three entries but two different keys, so the dictionary counts 2 and "second" is never
    // returned.
    auto language = parseRecord<Language>(R"({"name": "Test", "data": [{"key": "a", "value": "first"},
                                              {"key": "b", "value": "other"}, {"key": "a", "value": "second"}]})");
    ASSERT_TRUE(language);
    language->CreateDictionary();
    EXPECT_EQ(language->GetValue("a"), "first");
    EXPECT_EQ(language->GetKeyCount(), 2);
    EXPECT_EQ(language->GetValue("c"), "Missing Text");
}

} // namespace
} // namespace korvi::test
