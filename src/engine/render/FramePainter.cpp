/*
 * Paints a frame and smooths its scenery over several passes. While the stage and viewport stay
 * the same, passes with slightly shifted scenery are averaged into a kept picture; once there are
 * enough, that picture replaces the scenery. Props are drawn afresh on top in each frame. They
 * need the depth of the scenery, which either the last pass or `drawHiders` leaves behind.
 */
#include "engine/render/FramePainter.h"

#include "engine/render/Viewfinder.h"

namespace korvi {
namespace {

/// Where in its pixel each smoothing pass looks, in sixteenths; no two share a row or a column.
constexpr Vec2 samplePoints[Viewfinder::smoothingPasses] = {{1, -3}, {-1, 3},  {5, 1}, {-3, -5},
                                                            {-5, 5}, {-7, -1}, {3, 7}, {7, -7}};
/// Puts `unitSquare` over all of clip space, with the first row of its picture at the bottom.
constexpr Mat4 overWholeView{2, 0, 0, 0, 0, 0, 0, 0, 0, -2, 0, 0, 0, 0, 0, 1};
constexpr Vec3 background{0.03f, 0.05f, 0.1f};

QRect pixelsOf(const Rect& area, QSize size) {
    const auto width = static_cast<float>(size.width());
    const auto height = static_cast<float>(size.height());
    return QRectF(area.x * width, area.y * height, area.width * width, area.height * height).toRect();
}

} // namespace

// The OpenGL context must be current already. The kept picture is shown pixel for pixel, so it
// needs neither filtering nor mipmaps.
FramePainter::FramePainter() {
    initializeOpenGLFunctions();
    glGenTextures(1, &keptPicture_);
    glBindTexture(GL_TEXTURE_2D, keptPicture_);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

FramePainter::~FramePainter() { glDeleteTextures(1, &keptPicture_); }

// `passes` must not exceed `Viewfinder::smoothingPasses`, the length of `samplePoints`.
void FramePainter::paint(const Frame& frame, int passes, QSize targetSize) {
    const Stage& stage = frame.stage;
    const QRect viewport = pixelsOf(stage.area, targetSize);
    // The exchange stands on the left of `||` so that it runs in any case and `viewport_` is up to
    // date below.
    if (std::exchange(viewport_, viewport) != viewport || keptStage_ != stage) {
        keptStage_ = stage;
        keptPasses_ = 0;
    }
    resetState();
    if (keptPasses_ < passes) {
        while (keptPasses_ < passes) addPass(stage);
    } else if (keptPasses_ > 0) {
        // The kept picture holds color without depth, so the pieces that can hide props are drawn
        // again for their depth alone.
        showKept(1);
        drawHiders(stage);
    } else {
        drawScenery(stage, {});
    }
    for (const Draw& prop : frame.props) draw(prop, stage);
    clearDepth();
    store_.endFrame();
}

void FramePainter::resetState() {
    glViewport(viewport_.x(), viewport_.y(), viewport_.width(), viewport_.height());
    for (const GLenum test : {GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_CULL_FACE}) glDisable(test);
    glActiveTexture(GL_TEXTURE0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    clearDepth();
}

void FramePainter::clearDepth() {
    // `glClear` obeys the depth mask, which a transparent draw may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void FramePainter::drawScenery(const Stage& stage, Vec2 shift) {
    glClearColor(background.r, background.g, background.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (const Draw& piece : stage.scenery) draw(piece, stage, shift);
}

void FramePainter::addPass(const Stage& stage) {
    // Clip space is 2 units wide, so a sixteenth of a pixel is 1/8 divided by the width. At 800
    // pixels, a sample at 1 shifts the scenery by 0.00015625.
    drawScenery(stage, samplePoints[keptPasses_] / 8.0f / Vec2(viewport_.width(), viewport_.height()));
    // Keeps a running average. At the third pass 2 are kept, so the old picture covers the new one
    // with an opacity of 2/3, and the passes weigh 1/3 each.
    if (keptPasses_ > 0) showKept(static_cast<float>(keptPasses_) / static_cast<float>(keptPasses_ + 1));
    glBindTexture(GL_TEXTURE_2D, keptPicture_);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, viewport_.x(), viewport_.y(), viewport_.width(), viewport_.height(), 0);
    ++keptPasses_;
}

void FramePainter::showKept(float opacity) {
    // Without the depth test OpenGL writes no depth either, so what the scenery left there stays
    // for the props.
    glDisable(GL_DEPTH_TEST);
    opacity < 1 ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, keptPicture_);
    shaders_.use({.transform = overWholeView, .material = {.color = {1, 1, 1, opacity}}}, Stage{}, {});
    store_.drawMesh(unitSquare());
}

void FramePainter::drawHiders(const Stage& stage) {
    // A copy, because its material is replaced. The original material and mesh are marked as used
    // first; otherwise the store would drop them while the kept picture stands in for them.
    for (Draw piece : stage.scenery) {
        store_.retain(piece.material, piece.mesh);
        piece.material = {.shading = Material::Shading::Invisible};
        if (piece.hidesOthers) draw(piece, stage);
    }
}

void FramePainter::draw(const Draw& draw, const Stage& stage, Vec2 shift) {
    using enum Material::Shading;
    const Material& material = draw.material;
    const bool isBall = draw.shape == Draw::Shape::Sphere && material.shading != Glass;
    // Decides whether depth is written. Rounded surfaces and balls other than glass are blended
    // and yet hide what lies behind them.
    const bool isSolid = isBall || material.shading == Rounded || !material.transparent;
    const bool isBlended = material.transparent || material.shading == Rounded || draw.shape != Draw::Shape::Surface;
    const GLboolean isSeen = material.shading != Invisible;
    isBlended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    material.onTop ? glDisable(GL_DEPTH_TEST) : glEnable(GL_DEPTH_TEST);
    glDepthMask(isSolid);
    // An invisible draw still writes its depth, which is what `drawHiders` relies on.
    glColorMask(isSeen, isSeen, isSeen, isSeen);
    store_.bindPicture(material);
    shaders_.use(draw, stage, shift);
    store_.drawMesh(draw.mesh);
    // Restored at once, since `glClear` obeys the color mask as well.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

} // namespace korvi
