#include "engine/render/WindowRenderer.h"

#include "engine/Engine.h"
#include "engine/render/FramePainter.h"

#include <QQuickOpenGLUtils>
#include <QQuickWindow>

namespace korvi {

WindowRenderer::WindowRenderer(QQuickWindow& window) : QObject(&window), window_(window) {
    if (!canDraw()) return;
    listen(engine().onDraw, [this] {
        if (viewfinder_.look(Viewfinder::findCamera(/*drawsToWindow=*/true))) window_.update();
    });
    connect(&window, &QQuickWindow::beforeRenderPassRecording, this, &WindowRenderer::paint);
    connect(&window, &QQuickWindow::sceneGraphInvalidated, this, [this] { painter_.reset(); });
}

WindowRenderer::~WindowRenderer() = default;

bool WindowRenderer::canDraw() { return QQuickWindow::sceneGraphBackend() != "software"; }

void WindowRenderer::paint() {
    const auto& frame = viewfinder_.frame();
    if (!frame && !painter_) return;
    window_.beginExternalCommands();
    if (frame) {
        if (!painter_) painter_ = std::make_unique<FramePainter>();
        painter_->paint(*frame, viewfinder_.passes(), window_.size() * window_.effectiveDevicePixelRatio());
    } else {
        painter_.reset(); // the menus get the memory back
    }
    QQuickOpenGLUtils::resetOpenGLState();
    window_.endExternalCommands();
}

} // namespace korvi
