/*
 * Shows one camera's picture inside a Qt Quick item. While the item is visible, `look` runs on
 * `onDraw`, gives the camera its shape and asks for an update when the viewfinder reports
 * something to draw. Qt then calls `synchronize`, which copies the viewfinder to the painter's
 * side, and `render` paints from that copy.
 */
#include "engine/render/CameraView.h"

#include "engine/render/FramePainter.h"
#include "engine/render/WindowRenderer.h"
#include "engine/scene/Camera.h"

#include <QOpenGLFramebufferObject>
#include <QQuickOpenGLUtils>

namespace korvi {
namespace {

class ViewPainter : public QQuickFramebufferObject::Renderer {
    void synchronize(QQuickFramebufferObject* item) override {
        const auto& view = static_cast<const CameraView&>(*item);
        viewfinder_ = view.viewfinder();
        // At least 1 by 1, because a framebuffer object can't have an empty size.
        const QSize size = view.mapRectToScene(view.boundingRect()).size().toSize().expandedTo({1, 1});
        if (std::exchange(size_, size) != size) invalidateFramebufferObject();
    }

    /// As large as the item is on screen, whatever the scale of the design units.
    QOpenGLFramebufferObject* createFramebufferObject(const QSize&) override {
        return new QOpenGLFramebufferObject(size_, QOpenGLFramebufferObject::CombinedDepthStencil);
    }

    void render() override {
        painter_.paint(viewfinder_.frame().value_or(Frame{}), viewfinder_.passes(), size_);
        QQuickOpenGLUtils::resetOpenGLState();
    }

    Viewfinder viewfinder_;
    FramePainter painter_;
    QSize size_;
};

} // namespace

CameraView::CameraView() {
    setMirrorVertically(true);
    // `synchronize` decides when to replace the framebuffer, so Qt must not also do so whenever
    // the item's own size changes.
    setTextureFollowsItemSize(false);
    if (WindowRenderer::canDraw())
        owner_.listen(engine().onDraw, [this] { look(); });
    else
        setFlag(ItemHasContents, false);
}

QQuickFramebufferObject::Renderer* CameraView::createRenderer() const { return new ViewPainter; }

void CameraView::look() {
    const QRectF shown = mapRectToScene(boundingRect());
    if (!isVisible() || shown.isEmpty()) return;
    Camera* camera = Viewfinder::findCamera(/*drawsToWindow=*/false);
    // A fraction of the display: an item shown 480 wide on a display 1920 wide gets 0.25.
    if (camera)
        camera->rect = {0, 0, static_cast<float>(shown.width() / display().width),
                        static_cast<float>(shown.height() / display().height)};
    if (viewfinder_.look(camera)) update();
}

} // namespace korvi
