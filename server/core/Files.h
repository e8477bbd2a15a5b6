#pragma once

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <stdexcept>

namespace korvi::server {

inline constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

/// Makes the folder if need be, writes aside, then renames. Owner-only even where an older file was not, whose
/// permissions a save would otherwise keep. Throws `std::runtime_error`.
inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(ownerOnly) || file.write(bytes) != bytes.size() ||
        !file.flush() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace korvi::server
