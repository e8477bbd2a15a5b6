/*
 * Fetches pictures through a queue with a limited number of running downloads, looking first for a
 * fresh copy on disk. QueueList moves a request from the queue into the download routine, which
 * answers the caller and then calls QueueList again, so each finished request pulls in the next.
 * Forced requests run the same routine but bypass the counter. Files and their save times are kept
 * apart: the picture lies in a folder, the time in an index in the preferences.
 */
#include "backend/DownloadHandler.h"

#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Preferences.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>

namespace korvi {
namespace {

constexpr int maxDownloads = 3;
constexpr qint64 freshSeconds = qint64{8} * 24 * 60 * 60;
constexpr double progressInterval = 0.1; // seconds
constexpr const char* indexKey = "GetImageData";

/// When each name was saved, in seconds since the epoch. An index that cannot be decoded is empty.
Json GetImageData() {
    const Json index = parseJson(QByteArray::fromBase64(platform::preferences().getString(indexKey).toLatin1()));
    return index.is_object() ? index : Json::object();
}

// Takes a reference because download awaits it with the call in its own coroutine frame, so the
// call outlives this loop.
Routine logProgress(const platform::HttpCall& call) {
    for (double nextLine = 0; !call.done();) {
        if (time().now() >= nextLine) {
            Log::info(QString("Picture download at %1 %").arg(qRound(call.progress() * 100)));
            nextLine = time().now() + progressInterval;
        }
        co_await nextFrame();
    }
}

} // namespace

void DownloadHandler::onCreate() {
    if (claimInstance()) object().keepAcrossScenes();
}

void DownloadHandler::DownlaodImage(const ImageData& imageData) {
    imageDataList.push_back(imageData);
    QueueList();
}

void DownloadHandler::ForceFullyDownloadImage(ImageData imageData) {
    const auto waiting = std::ranges::find_if(imageDataList, [&](const ImageData& other) {
        return other.imageUrl == imageData.imageUrl && other.uniqueName == imageData.uniqueName;
    });
    if (waiting != imageDataList.end()) imageDataList.erase(waiting);
    imageData.isForceFully = true;
    GetImage(imageData);
}

void DownloadHandler::QueueList() {
    if (runningApiCount >= maxDownloads || imageDataList.empty()) return;
    ImageData next = std::move(imageDataList.front());
    imageDataList.pop_front();
    // A caller may have set this flag. Left true, download would end without lowering
    // runningApiCount, and one of the three slots would be lost for the rest of the run.
    next.isForceFully = false;
    ++runningApiCount;
    GetImage(next);
}

void DownloadHandler::GetImage(const ImageData& imageData) { start(download(imageData)); }

// Takes its argument by value, since the routine goes on after the caller's object is gone.
Routine DownloadHandler::download(ImageData imageData) {
    const auto requestedIn = time().frame();
    const auto saved = platform::readFile(GetFilePath(kFolderPath, imageData.uniqueName));
    Texture picture = saved && ValidateImage(imageData.uniqueName) ? Texture::decode(*saved) : Texture();
    if (!picture) {
        const platform::HttpCall call({.url = imageData.imageUrl, .transfer = platform::Transfer::download});
        co_await logProgress(call);
        if (call.ok()) picture = Texture::decode(call.body());
        if (picture && imageData.wantToSave) SaveFile(call.body(), imageData.uniqueName);
    }
    // A saved copy, or an address that cannot be fetched, is known at once; the caller still hears in a later frame.
    if (time().frame() == requestedIn) co_await nextFrame();
    // Runs before the slot is freed, so with three downloads running, a picture requested from
    // inside the callback waits in the queue.
    contain([&] { imageData.onGetImageCompletion(picture); });
    if (imageData.isForceFully) co_return;
    --runningApiCount;
    QueueList();
}

bool DownloadHandler::ValidateImage(const QString& uniqueName) {
    const auto savedAt = jsonField<std::optional<qint64>>(GetImageData(), qUtf8Printable(uniqueName));
    // A name without an entry is not fresh; otherwise the save time must lie within the last
    // 691,200 seconds, which is 8 days.
    return savedAt && *savedAt > time().wallClock().toSecsSinceEpoch() - freshSeconds;
}

void DownloadHandler::SaveFile(const QByteArray& bytes, const QString& uniqueName) {
    const QString path = GetFilePath(kFolderPath, uniqueName);
    if (QFile::exists(path) || !platform::replaceFile(path, bytes)) return;
    // Reached only after the file was written, so a failed write leaves no entry behind.
    Json index = GetImageData();
    index[uniqueName.toStdString()] = time().wallClock().toSecsSinceEpoch();
    platform::preferences().setString(indexKey, jsonText(index).toUtf8().toBase64());
}

QString DownloadHandler::GetFilePath(const QString& folderName, const QString& uniqueName) {
    const QString folder = platform::folders().data + '/' + folderName;
    QDir().mkpath(folder);
    return folder + '/' + GetFileName(uniqueName);
}

QString DownloadHandler::GetFileName(const QString& uniqueName) {
    static const QRegularExpression plainName(R"(\A[\w-][\w .-]{0,99}\z)");
    if (plainName.match(uniqueName).hasMatch()) return uniqueName + ".png";
    // A plain name cannot start with '#', so a digest never collides with one: "player-7" stays
    // "player-7.png", while "a/b" becomes '#' and 64 hex digits.
    return '#' + QCryptographicHash::hash(uniqueName.toUtf8(), QCryptographicHash::Sha256).toHex() + ".png";
}

} // namespace korvi
