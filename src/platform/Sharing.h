#pragma once

#include <QString>

#include <optional>

namespace korvi::platform {

/// Saves what the window shows as a PNG of that name in the cache folder. Gives its path, unless that failed.
std::optional<QString> saveScreenshot(const QString& fileName);

/// The desktop's stand-in for a share sheet: opens the file in the user's viewer. False when there is none.
bool shareFile(const QString& path);

} // namespace korvi::platform
