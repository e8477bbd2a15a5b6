#include "engine/render/WindowRenderer.h"

#include "engine/Engine.h"
#include "engine/render/FramePainter.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>

namespace korvi {
namespace {

bool hasSyncObjects(const QOpenGLContext& context) {
    const auto version = context.format().version();
    return version >= (context.isOpenGLES() ? qMakePair(3, 0) : qMakePair(3, 2)) || context.hasExtension("GL_ARB_sync");
}

} // namespace

WindowRenderer::WindowRenderer(QQuickWindow& window) : QObject(&window), window_(window) {
    if (!canDraw()) return;
    listen(engine().onDraw, [this] {
        if (viewfinder_.look(Viewfinder::findCamera(/*drawsToWindow=*/true))) window_.update();
    });
    connect(&window, &QQuickWindow::beforeRenderPassRecording, this, &WindowRenderer::paint);
    connect(&window, &QQuickWindow::afterFrameEnd, this, &WindowRenderer::awaitFrameBefore, Qt::DirectConnection);
    connect(&window, &QQuickWindow::sceneGraphInvalidated, this, [this] {
        painter_.reset();
        frameHandedOver_ = nullptr; // it went with its context
    });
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

// A software driver draws on threads of its own, and its swap does not wait for them. When the machine is busy they
// fall behind, and every frame handed over meanwhile stays queued with the triangles it sorted into tiles, megabytes
// each: a few seconds of a still table at 60 frames a second came to hundreds of megabytes. So the driver may draw one
// frame while the next is prepared, and no more.
void WindowRenderer::awaitFrameBefore() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || !hasSyncObjects(*context)) return; // a graphics card's driver holds frames back at the swap
    QOpenGLExtraFunctions& gl = *context->extraFunctions();
    if (auto* before = static_cast<GLsync>(frameHandedOver_)) {
        constexpr GLuint64 patience = 1'000'000'000; // nanoseconds: a driver that lost its frame must not hang us
        gl.glClientWaitSync(before, GL_SYNC_FLUSH_COMMANDS_BIT, patience);
        gl.glDeleteSync(before);
    }
    frameHandedOver_ = gl.glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

} // namespace korvi
