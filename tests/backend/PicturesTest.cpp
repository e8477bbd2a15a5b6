#include "backend/DownloadHandler.h"
#include "backend/ProfilePicture.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "support/EngineFixture.h"
#include "support/ScriptedServer.h"

#include <QCoreApplication>
#include <QDir>

namespace korvi::test {
namespace {

QByteArray png(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    return Texture(image).encodePng();
}

class Pictures : public EngineFixture {
protected:
    Pictures() {
        server.script = [this](const auto&) { return ScriptedServer::reply(served); };
    }

    /// The width of the picture that arrives.
    int download(const QString& name) {
        int width = -1;
        downloader.DownlaodImage(
            {server.url(), name, true, false, bind([&](const Texture& picture) { width = picture.image().width(); })});
        EXPECT_EQ(width, -1) << "reported before the caller had returned";
        runFrames(2);
        return width;
    }

    ScriptedServer server;
    QByteArray served = png(8, 4);
    DownloadHandler& downloader = spawn<DownloadHandler>();
};

TEST_F(Pictures, ThreeDownloadAtATimeAndAFailureFreesItsSlot) {
    served = "corrupt";
    int failures = 0;
    for (int i = 0; i < 5; ++i)
        downloader.DownlaodImage({.imageUrl = server.url(),
                                  .onGetImageCompletion = bind([&](const Texture& picture) { failures += !picture; })});
    while (engine().hasPendingWork()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(server.requests.size(), 3);
    runFrames(3);
    EXPECT_EQ(failures, 5);
}

TEST_F(Pictures, ASavedCopyServesUntilItsEighthDayOrUntilTheIndexIsDamaged) {
    QDateTime now = QDateTime::currentDateTimeUtc();
    time().wallClock = [&] { return now; };
    EXPECT_EQ(download("ann"), 8);
    served = png(6, 6);
    now = now.addDays(8).addSecs(-3600);
    EXPECT_EQ(download("ann"), 8);
    now = now.addSecs(3600);
    EXPECT_EQ(download("ann"), 6);
    now = now.addDays(-7);
    EXPECT_EQ(download("ann"), 8) << "the second download replaced the file";
    platform::preferences().setString("GetImageData", "%%%");
    EXPECT_EQ(download("ann"), 6);
}

TEST_F(Pictures, NoNameReachesOutsideTheCacheFolder) {
    const QStringList names{"../escape", "/tmp/escape", "..", "", "http://host/a.png", "a\\..\\b", QString(400, 'x')};
    for (const QString& name : names) EXPECT_EQ(download(name), 8);
    EXPECT_EQ(QDir(dataFolder.filePath("ImagePath")).entryList(QDir::Files).size(), names.size());
    EXPECT_THAT(QDir(dataFolder.path()).entryList({"*.png"}), testing::IsEmpty());
}

TEST_F(Pictures, AProfilePictureIsASoundSquareFromTheWeb) {
    const auto fetch = [&](const QString& url) {
        QList<QSize> results;
        start(fetchProfilePicture(
            url, bind([&](bool ok, const Texture& picture) { results << (ok ? picture.image().size() : QSize()); })));
        runFrames(2);
        return results;
    };
    const QList<QSize> failed{QSize()};
    EXPECT_EQ(fetch(server.url()), QList{QSize(4, 4)});
    platform::replaceFile(dataFolder.filePath("private.png"), served);
    EXPECT_EQ(fetch("file://" + dataFolder.filePath("private.png")), failed);
    for (const QByteArray& bytes : {png(5000, 1), served.left(40), QByteArray()}) {
        served = bytes;
        EXPECT_EQ(fetch(server.url()), failed);
    }
}

} // namespace
} // namespace korvi::test
