#include "platform/Sharing.h"

#include "platform/Files.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QQuickWindow>

namespace korvi::platform {

std::optional<QString> saveScreenshot(const QString& fileName) {
    for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
        auto* window = qobject_cast<QQuickWindow*>(candidate);
        if (!window) continue;
        const QString path = folders().cache() + '/' + fileName;
        if (window->grabWindow().convertToFormat(QImage::Format_RGB888).save(path, "PNG")) return path;
    }
    return std::nullopt;
}

bool shareFile(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

} // namespace korvi::platform
