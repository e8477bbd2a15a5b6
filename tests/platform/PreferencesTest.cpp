/*
 * Stores one preference of each type, restarts the engine and spoils a single entry in the file.
 */
#include "platform/Preferences.h"
#include "platform/Files.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

using platform::preferences;
using StoredSettings = EngineFixture;

TEST_F(StoredSettings, SurviveARestartAndDamageCostsOneEntry) {
    preferences().setInt("coins", 7);
    preferences().setFloat("volume", 0.25f);
    preferences().setString("odd\nkey", "two\nlines");
    restartEngine();
    const QString path = dataFolder.filePath("preferences.jsonl");
    // Done before the restarted engine is first asked for a preference; values loaded earlier
    // would still include the 7.
    platform::replaceFile(path, platform::readFile(path)->replace("\"coins\":", "\xff\xfe"));

    EXPECT_EQ(preferences().getInt("coins", -1), -1);
    EXPECT_EQ(preferences().getFloat("volume"), 0.25f);
    EXPECT_EQ(preferences().getString("odd\nkey"), "two\nlines");
}

} // namespace
} // namespace korvi::test
