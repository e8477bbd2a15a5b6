#include "platform/Files.h"

#include "engine/Engine.h"

#include <QDir>
#include <QSaveFile>

namespace korvi::platform {

QString Folders::cache() const {
    QString path = data + "/Cache";
    QDir().mkpath(path);
    return path;
}

const Folders& folders() { return engine().service<Folders>(); }

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

bool replaceFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Flushed here, because commit() overlooks a failure of its own flush and would put a cut-off file in place.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit())
        return true;
    Log::error("Could not write " + path + ": " + file.errorString());
    return false;
}

} // namespace korvi::platform
