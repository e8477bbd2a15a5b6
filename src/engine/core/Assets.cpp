/*
 * Reads files from Qt's resource system, giving nothing when one cannot be opened.
 */
#include "engine/core/Assets.h"

#include <QFile>

namespace korvi {

std::optional<QByteArray> readAsset(const QString& path) {
    QFile file(":/assets/" + path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

} // namespace korvi
