#include "platform/FolderSwap.h"

#include "engine/core/Log.h"

#include <QDir>

#include <fcntl.h>
#include <unistd.h>

namespace korvi::platform {
namespace {

QString asidePath(const QString& path) { return path + ".new"; }
QString retiredPath(const QString& path) { return path + ".old"; }

template <class Action>
bool withDescriptor(const QString& path, int flags, const Action& action) {
    const int descriptor = open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    const bool done = action(descriptor);
    return close(descriptor) == 0 && done;
}

bool syncFolder(const QString& path) {
    return withDescriptor(path, O_RDONLY | O_DIRECTORY, [](int folder) { return fsync(folder) == 0; });
}

/// A sync for each file would cost a journal commit each. Instead all files start on their way to the disk,
/// are awaited together, and the folders' syncs commit them at once.
bool writeDurably(const QString& root, const FolderContent& content) {
    bool ok = QDir().mkpath(root);
    for (const QString& folder : content.folders) ok = ok && QDir().mkpath(root + '/' + folder);
    for (const auto& entry : content.files) {
        ok = ok && withDescriptor(root + '/' + entry.first, O_WRONLY | O_CREAT | O_TRUNC, [&](int file) {
                 const QByteArray& bytes = entry.second;
                 return write(file, bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size();
             });
    }
    for (const unsigned stage : {SYNC_FILE_RANGE_WRITE, SYNC_FILE_RANGE_WAIT_BEFORE}) {
        const auto flush = [stage](int file) { return sync_file_range(file, 0, 0, stage) == 0 || errno == ENOSYS; };
        for (const auto& entry : content.files) ok = ok && withDescriptor(root + '/' + entry.first, O_RDONLY, flush);
    }
    for (const QString& folder : content.folders) ok = ok && syncFolder(root + '/' + folder);
    return ok && syncFolder(root);
}

} // namespace

void recoverFolder(const QString& path) {
    if (!QFileInfo::exists(path)) QDir().rename(retiredPath(path), path); // cut off between the two renames
    QDir(retiredPath(path)).removeRecursively();
    QDir(asidePath(path)).removeRecursively();
}

bool replaceFolder(const QString& path, const FolderContent& content) {
    recoverFolder(path);
    const bool replaced = writeDurably(asidePath(path), content) &&
                          (!QFileInfo::exists(path) || QDir().rename(path, retiredPath(path))) &&
                          QDir().rename(asidePath(path), path) && syncFolder(QFileInfo(path).path());
    if (!replaced) Log::error("Could not write " + path);
    recoverFolder(path);
    return replaced;
}

} // namespace korvi::platform
