#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace korvi {

/// A file packed with the game, by its path below `assets/`.
std::optional<QByteArray> readAsset(const QString& path);

} // namespace korvi
