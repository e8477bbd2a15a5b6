#include "server/RawHttp.h"
#include "support/Device.h"

#include <QDirIterator>

#include <sys/stat.h>

namespace korvi::test {
namespace {

constexpr QFile::Permissions others =
    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

QDirIterator everythingIn(const QString& folder) {
    return QDirIterator(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
}

/// With the permissions that most desktops give new files.
class DataFolder : public testing::Test {
protected:
    ~DataFolder() override { umask(before_); }

    const mode_t before_ = umask(S_IWGRP | S_IWOTH);
};

TEST_F(DataFolder, EveryFileAndFolderThatTheServerWritesIsTheOwnersAlone) {
    LocalServer server; // in a folder that was there before
    const auto writeFiles = [&] {
        const QByteArray png = onePixelPng();
        server.send("POST", "/v1/user/createThumbnail", "multipart/form-data; boundary=cut",
                    "--cut\r\nContent-Disposition: form-data; name=\"profileAvatar\"\r\n\r\n" + png + "\r\n--cut--\r\n",
                    server.signIn("Ann").token);
        server.request("POST", "/v1/user/register", {{"email", "bo@pool.test"}, {"password", "long secret"}});
        EXPECT_EQ(server.request("POST", "/v1/user/forgot_password", {{"email", "bo@pool.test"}}).body["status"], true);
    };
    writeFiles();

    // And then as an older server would have left its folders and files, in a folder that the operator made.
    server.stop();
    constexpr QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    constexpr QFile::Permissions open = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QFile::setPermissions(server.dataFolder(), open);
    for (QDirIterator entries = everythingIn(server.dataFolder()); entries.hasNext();)
        if (const QString path = entries.next(); !QFileInfo(path).isSymLink())
            QFile::setPermissions(path, QFileInfo(path).isDir() ? open : readable);
    server.start();

    const auto expectOwnersAlone = [&] {
        int count = 0;
        for (QDirIterator entries = everythingIn(server.dataFolder()); entries.hasNext(); ++count) {
            const QString path = entries.next();
            EXPECT_EQ(QFileInfo(path).permissions() & others, 0) << path.toStdString();
        }
        EXPECT_GE(count, 6); // the database and its journals, the lock, the outbox, the pictures and a file in each
    };
    expectOwnersAlone(); // before anything is written again
    writeFiles();
    expectOwnersAlone();
    EXPECT_EQ(QFileInfo(server.dataFolder()).permissions() & others, open & others); // that is the operator's business
}

} // namespace
} // namespace korvi::test
