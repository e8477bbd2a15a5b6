/*
 * Hosts the QML scene in a window and translates window events into engine input. Mouse and touch
 * events become one pointer with a position, a held state and a flag for lying over an interface
 * item, and then still go on to Qt Quick. The back key is handled here and goes no further. Size
 * changes are published to the engine's display, and QML warnings and errors go to the log.
 */
#include "engine/ui/GameWindow.h"

#include "engine/render/WindowRenderer.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/Registry.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>

namespace korvi::ui {
namespace {

class TextureProvider : public QQuickImageProvider {
public:
    TextureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        QImage image = Texture::imageById(id);
        if (image.isNull()) { // its texture went while a screen was fading out
            // One transparent pixel stands in, so the request still gets a valid image.
            image = QImage(1, 1, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
        }
        *size = image.size();
        return image;
    }
};

QQuickItem* topmostInputItem(QQuickItem& item, QPointF scenePosition) {
    // Hiding or disabling an item rules out everything below it too.
    if (!item.isVisible() || !item.isEnabled()) return nullptr;
    const bool inside = item.contains(item.mapFromScene(scenePosition));
    // A clipping item shows nothing of its children outside its bounds; without clipping, children
    // are searched even when the point misses the parent.
    if (item.clip() && !inside) return nullptr;

    auto children = item.childItems();
    // Siblings of equal z keep their order, and the later one is on top. Children A, B, C with z
    // 0, 1, 0 sort to A, C, B and are tried as B, C, A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (QQuickItem* found = topmostInputItem(**child, scenePosition)) return found;
    // A text claims presses for its links, and passes on all others.
    const bool takesPresses = item.acceptedMouseButtons() != Qt::NoButton && !item.inherits("QQuickText");
    return inside && takesPresses ? &item : nullptr;
}

} // namespace

GameWindow::GameWindow(const QUrl& rootQml) {
    setResizeMode(SizeRootObjectToView);
    setMinimumSize({640, 360});
    resize(display().width, display().height);
    publishSize();
    engine()->addImportPath("qrc:/");
    // The QML engine takes ownership of the provider.
    engine()->addImageProvider("texture", new TextureProvider);
    engine()->setOutputWarningsToStandardError(false);
    // Connected before the source is set, so warnings from loading the root are caught as well.
    connect(engine(), &QQmlEngine::warnings, this, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) Log::fault(warning.toString());
    });
    new WindowRenderer(*this);
    setSource(rootQml);
    for (const QQmlError& error : errors()) Log::fault(error.toString());
}

void GameWindow::showScene(const QUrl& sceneQml) {
    if (sceneQml.isEmpty()) registry().forgetControls();
    if (rootObject()) rootObject()->setProperty("scene", sceneQml);
}

void GameWindow::releaseScene() {
    // Items waiting for deferred deletion go first, so that the script objects and graphics
    // resources they held can be released by the next two calls.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine()->collectGarbage();
    releaseResources();
}

QQuickItem* GameWindow::inputItemAt(QPointF position) const {
    return rootObject() ? topmostInputItem(*rootObject(), position) : nullptr;
}

bool GameWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // `buttons` holds the state after the event, so releasing the left button gives false, as
        // does moving without it.
        feedPointer(mouse->position(), mouse->buttons().testFlag(Qt::LeftButton));
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        // Only the first touch point drives the pointer; further fingers are ignored.
        const QEventPoint& touch = static_cast<QTouchEvent*>(event)->points().first();
        feedPointer(touch.position(), touch.state() != QEventPoint::Released);
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back) break;
        // The press is posted to the engine instead of being handled inside the window event.
        // Repeats of a held key are swallowed without posting.
        if (const auto navigator = Navigator::Instance(); navigator && !key->isAutoRepeat())
            korvi::engine().post(navigator->bind(&Navigator::pressBackKey));
        return true;
    }
    case QEvent::Resize: publishSize(); break;
    default: break;
    }
    return QQuickView::event(event);
}

void GameWindow::feedPointer(QPointF position, bool held) {
    // Qt counts y downwards from the top and the engine's input gets it upwards from the bottom:
    // in a window 360 high, y 100 becomes 260.
    input().feed({{position.x(), height() - position.y()}, held, inputItemAt(position) != nullptr});
}

void GameWindow::publishSize() {
    display().width = width();
    display().height = height();
    // The whole window counts as safe area.
    display().safeArea = {0, 0, static_cast<float>(width()), static_cast<float>(height())};
}

} // namespace korvi::ui
