/*
 * Runs downloads against a scripted local server and checks the record that comes back and the
 * order of the events around it. The fixture writes down each start and end in a list, and its
 * fetch helper plays the engine until the end shows up there. The tests then read both the list
 * and the record, first for a reply that arrives and then for addresses that cannot deliver one.
 */
#include "engine/core/Settings.h"
#include "hub/DownloadManager.h"
#include "support/EngineFixture.h"
#include "support/ScriptedServer.h"
#include "support/SilentListener.h"

namespace korvi::test {
namespace {

using Kind = DownloadManager::DownloadType;
using Record = DownloadManager::Request;

class Downloader : public EngineFixture {
protected:
    Downloader() {
        listen(DownloadManager::OnStartDownload, [this](const Record& record) { seen << "start " + record->name; });
        listen(DownloadManager::OnEndDownload, [this](const Record& record) { seen << "end " + record->name; });
    }

    Record fetch(const QString& url, Kind kind = Kind::AlwaysDownload) {
        auto record = std::make_shared<DownloadManager::DownloadParameters>(url, "list", kind);
        start(DownloadManager::Download(record));
        // The record's name is the same for each fetch, so an "end list" left from an earlier one
        // would end this wait at once. Clear the list before fetching again.
        EXPECT_TRUE(runUntil([&] { return seen.contains("end list"); }));
        return record;
    }

    ScriptedServer server;
    QStringList seen;
};

TEST_F(Downloader, AReplyFillsTheRecordAndProgressIsWrittenOnlyForAListener) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QByteArray picture = Texture(image).encodePng();
    server.script = [&](const auto&) { return ScriptedServer::reply(picture); };

    const Record unheard = fetch(server.url("/a.png"));
    EXPECT_EQ(seen, QStringList({"start list", "end list"}));
    EXPECT_FALSE(unheard->isNull);
    EXPECT_EQ(unheard->error, "");
    EXPECT_EQ(unheard->bytes, picture);
    EXPECT_EQ(unheard->texture.image().size(), QSize(3, 2));
    EXPECT_FALSE(unheard->downloading);
    // Nobody listens to OnDownloading yet, so neither the progress nor the flag was touched,
    // although the download is complete.
    EXPECT_EQ(unheard->progress, 0);

    seen.clear();
    listen(DownloadManager::OnDownloading, [this](const Record&) { seen << "progress"; });
    const Record heard = fetch(server.url("/a.png"));
    EXPECT_EQ(seen.first(), "start list");
    EXPECT_TRUE(seen.contains("progress"));
    // The flag is set along with the progress and stays set after the end, so it does not tell
    // whether a download is still running.
    EXPECT_TRUE(heard->downloading);
    EXPECT_EQ(server.requests.size(), 2) << "nothing is kept on the device";
}

TEST_F(Downloader, EveryKindOfFetchThatFailsEndsEmptyWithItsReason) {
    server.script = [](const auto&) { return ScriptedServer::reply("missing", 404); };
    const SilentListener stalled;
    // The stalled listener takes part in three of the fetches, and each has to run into its
    // timeout, so the timeouts are cut short.
    settings().overlay(SilentListener::shortTimeouts(0.2));
    const QStringList failing{server.url("/absent"), "http://127.0.0.1:1/", "file:///etc/passwd", "not an address",
                              stalled.url("/products.xml")};
    // Five addresses by three kinds make fifteen fetches, and each must still announce its end, or
    // whoever waits for it would hang.
    for (const QString& url : failing) {
        for (const Kind kind : {Kind::AlwaysDownload, Kind::Update, Kind::DownloadOrLoadFromDisc}) {
            seen.clear();
            const Record record = fetch(url, kind);
            EXPECT_EQ(seen, QStringList({"start list", "end list"})) << qPrintable(url);
            EXPECT_TRUE(record->isNull) << qPrintable(url);
            EXPECT_NE(record->error, "") << qPrintable(url);
            EXPECT_TRUE(record->bytes.isEmpty() && record->text.isEmpty() && !record->texture) << qPrintable(url);
        }
    }
}

} // namespace
} // namespace korvi::test
