/*
 * Writes secrets through the engine's store, then examines them after a restart, under another
 * key, in the raw files and after damage to the sealed file.
 */
#include "platform/SecretStore.h"
#include "platform/Files.h"
#include "support/EngineFixture.h"

#include <QDir>

namespace korvi::test {
namespace {

using Secrets = EngineFixture;

TEST_F(Secrets, LastAcrossRunsSealedAndForTheirOwnerOnly) {
    platform::secrets().write("token", "open sesame");
    platform::secrets().write("other", "gone");
    platform::secrets().remove("other");
    restartEngine();
    EXPECT_EQ(platform::secrets().read("token"), "open sesame");
    EXPECT_EQ(platform::secrets().read("other"), "");
    EXPECT_EQ(platform::SecretStore(QByteArray(32, 'k')).read("token"), "");
    // Looks at each file directly in the data folder, not just the sealed one, so a copy in clear
    // text elsewhere would show too.
    for (const QFileInfo& file : QDir(dataFolder.path()).entryInfoList(QDir::Files)) {
        EXPECT_FALSE(platform::readFile(file.filePath())->contains("sesame"));
        EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));
    }
}

TEST_F(Secrets, ADamagedFileHoldsNoneAndCanBeWrittenAgain) {
    // One sample is a few bytes long and the other much longer, so a check of length alone would
    // not catch both.
    for (const QByteArray& damage : {QByteArray("short"), QByteArray(100, 'x')}) {
        platform::replaceFile(dataFolder.filePath("secrets.sealed"), damage);
        EXPECT_EQ(platform::secrets().read("token"), "");
        platform::secrets().write("token", "new");
        EXPECT_EQ(platform::secrets().read("token"), "new");
    }
}

} // namespace
} // namespace korvi::test
