#pragma once

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace korvi::server {

/// Makes the folder if need be, writes aside, then renames. Throws `std::runtime_error`.
inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace korvi::server
