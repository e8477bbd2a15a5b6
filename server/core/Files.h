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

/// For a folder of the server's own in the data folder, which an older server left readable by all, as it did the
/// files in it. Not through a symbolic link, which may lead anywhere. Throws `std::runtime_error`.
inline void keepToOwner(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir() || info.isSymLink()) return;
    bool isKept = QFile::setPermissions(folder, ownerOnly | QFile::ExeOwner);
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        isKept = QFile::setPermissions(file.filePath(), ownerOnly) && isKept;
    if (!isKept) throw std::runtime_error("cannot make " + folder.toStdString() + " its owner's alone");
}

} // namespace korvi::server
