#pragma once

#include <QStringList>

#include <vector>

namespace korvi::platform {

/// Paths are relative to the folder.
struct FolderContent {
    QStringList folders;
    std::vector<std::pair<QString, QByteArray>> files;
};

/// Writes a whole folder aside, then swaps it in. After a failure or a kill at any moment, `recoverFolder`
/// leaves the old content or the new, whole.
bool replaceFolder(const QString& path, const FolderContent& content);
/// Call before reading the folder.
void recoverFolder(const QString& path);
/// Retired copies are deleted on a thread of their own; this returns once they are gone. Before a fork, say.
void awaitSweeps();

} // namespace korvi::platform
