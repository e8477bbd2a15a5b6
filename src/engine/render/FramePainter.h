#pragma once

#include "engine/render/GpuStore.h"
#include "engine/render/ShaderSet.h"

#include <QRect>

namespace korvi {

/// Draws frames into the bound framebuffer. It keeps a picture of scenery at rest, so that a frame then costs one
/// copy and the things that move. Needs its OpenGL context throughout.
class FramePainter : private QOpenGLFunctions {
public:
    FramePainter();
    ~FramePainter();

    /// `passes` is the `Viewfinder`'s. Leaves the depth buffer clear.
    void paint(const Frame& frame, int passes, QSize targetSize);

private:
    void resetState();
    void drawScenery(const Stage& stage, Vec2 shift);
    void addPass(const Stage& stage);
    void showKept(float opacity);
    void drawHiders(const Stage& stage);
    void draw(const Draw& draw, const Stage& stage, Vec2 shift = {});
    void clearDepth();

    GpuStore store_;
    ShaderSet shaders_;
    QRect viewport_;
    Stage keptStage_;
    GLuint keptPicture_ = 0;
    int keptPasses_ = 0;
};

} // namespace korvi
