#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace korvi::platform {

/// Where this device keeps its files. Provided at start.
struct Folders {
    QString data;

    /// For files that may vanish between runs. Made when missing.
    QString cache() const;
};

const Folders& folders();

std::optional<QByteArray> readFile(const QString& path);
/// Writes aside, syncs, then renames: whatever happens, the file holds its old bytes or its new ones.
bool replaceFile(const QString& path, const QByteArray& bytes);

} // namespace korvi::platform
