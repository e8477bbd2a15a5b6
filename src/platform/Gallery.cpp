/*
 * Runs a file chooser in an overlay. `pickImage` stores the callback and shows the view, `open`
 * moves between folders or settles on a file, and `finish` hides the view and reports. Rows are
 * described from `entries_`, which `open` refills for the current folder.
 */
#include "platform/Gallery.h"

#include <QDir>
#include <QImageReader>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace korvi::platform {
namespace {

constexpr int thumbnailSide = 160; // pixels

QStringList patternsOf(const QString& mimeType) {
    QStringList patterns;
    for (const QByteArray& readable : QImageReader::supportedMimeTypes())
        if (readable.startsWith(mimeType.section('*', 0, 0).toUtf8()))
            patterns += QMimeDatabase().mimeTypeForName(readable).globPatterns();
    return patterns;
}

QString picturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

} // namespace

void Gallery::onCreate() {
    replaceInstance();
    // A relative path is taken from the current folder; an absolute one stands as typed.
    const auto openTyped = [this] { open(QDir(folder_).filePath(path_.text().trimmed())); };
    listen(open_.onClick, openTyped);
    listen(path_.onSubmit, openTyped);
    listen(up_.onClick, [this] { open(QFileInfo(folder_).absolutePath()); });
    listen(close_.onClick, [this] { finish({}); });
    listen(rows_.onAction, [this](int index, const QString&) { open(entries_.value(index).filePath()); });
}

void Gallery::pickImage(const QString& titleKey, const QString& mimeType, Callback<QString> onPicked) {
    onPicked_ = std::move(onPicked);
    filePatterns_ = patternsOf(mimeType);
    view_.setExtra("titleKey", titleKey);
    open(folder_.isEmpty() ? picturesFolder() : folder_);
    view_.show();
}

Texture Gallery::loadImage(const QString& path, int maxSide) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Scaling is set before decoding. With a limit of 160, 4000 by 3000 becomes 160 by 120, while
    // 4000 by 10 would round to a height of 0, so each side is kept at 1 or more.
    if (const QSize size = reader.size(); std::max(size.width(), size.height()) > maxSide)
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return Texture(reader.read());
}

void Gallery::open(const QString& path) {
    const QFileInfo target(path);
    if (target.isFile()) return finish(path);
    // A path that is neither file nor folder leaves the folder as it was, and the field's text
    // goes back to it.
    if (target.isDir()) folder_ = target.canonicalFilePath();
    path_.setText(folder_);
    entries_ = QDir(folder_).entryInfoList(filePatterns_, QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot,
                                           QDir::DirsFirst | QDir::IgnoreCase);
    rows_.setSource(static_cast<int>(entries_.size()), bind(&Gallery::describeEntry));
}

void Gallery::describeEntry(int index, ui::Row& row) const {
    const QFileInfo entry = entries_.value(index);
    row["name"] = entry.fileName();
    row["isFolder"] = entry.isDir();
    row["thumbnail"] = QVariant::fromValue(entry.isDir() ? Texture() : loadImage(entry.filePath(), thumbnailSide));
}

void Gallery::finish(const QString& path) {
    view_.hide();
    // The member is emptied before the call, so the callback may start another pick without losing
    // its new callback.
    std::exchange(onPicked_, {})(path);
}

} // namespace korvi::platform
