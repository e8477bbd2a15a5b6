#include "platform/Sharing.h"

#include "platform/Files.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQuickWindow>

namespace korvi::platform {

std::optional<QString> saveScreenshot(const QString& fileName) {
    for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
        auto* window = qobject_cast<QQuickWindow*>(candidate);
        if (!window) continue;
        // Encoded in memory, then written aside: the picture writer loses memory when the disk fails it halfway, and a
        // full disk must leave no half picture behind to be shared.
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        if (!window->grabWindow().convertToFormat(QImage::Format_RGB888).save(&png, "PNG")) continue;
        const QString path = folders().cache() + '/' + fileName;
        if (replaceFile(path, png.data())) return path;
    }
    return std::nullopt;
}

bool shareFile(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

} // namespace korvi::platform
