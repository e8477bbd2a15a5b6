/*
 * Compiles all shader programs up front and, for each draw, picks one by shape and shading, binds
 * it and fills in its uniforms. The constructor needs a current OpenGL context. A program keeps
 * its uniform values from one draw to the next, so `use` sets the common ones anew each time and
 * must run before the draw it is meant for.
 */
#include "engine/render/ShaderSet.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/GpuStore.h"

#include <QMatrix4x4>
#include <QOpenGLShaderProgram>
#include <glm/gtc/type_ptr.hpp>

namespace korvi {
namespace {

// Shape decides first, and shading matters only for spheres and surfaces. A sphere that is not
// glass is a "ball" whatever its shading; flat, glass and invisible surfaces all share "flat".
QString programFor(const Draw& draw) {
    using enum Material::Shading;
    switch (draw.shape) {
    case Draw::Shape::Sphere: return draw.material.shading == Glass ? "glass" : "ball";
    case Draw::Shape::Line: return "line";
    case Draw::Shape::Shadow: return "shadow";
    case Draw::Shape::Surface: break;
    }
    switch (draw.material.shading) {
    case Lit: return "lit";
    case Rounded: return "rounded";
    default: return "flat";
    }
}

/// One file holds a program's two stages, between `#ifdef`s.
QByteArray source(const QString& name, const QByteArray& stage) {
    // NOLINTBEGIN(bugprone-unchecked-optional-access): packed with the game
    return "#define " + stage + "\n" + readAsset("shaders/common.glsl").value() +
           readAsset("shaders/" + name + ".glsl").value();
    // NOLINTEND(bugprone-unchecked-optional-access)
}

std::unique_ptr<QOpenGLShaderProgram> compile(const QString& name) {
    auto program = std::make_unique<QOpenGLShaderProgram>();
    program->addCacheableShaderFromSourceCode(QOpenGLShader::Vertex, source(name, "VERTEX"));
    program->addCacheableShaderFromSourceCode(QOpenGLShader::Fragment, source(name, "FRAGMENT"));
    // Locations count up from 0 in the array's order, so one vertex layout fits every program.
    // They take effect at linking and must be bound before it.
    for (int location = 0; const char* attribute : GpuStore::attributes)
        program->bindAttributeLocation(attribute, location++);
    // Cacheable sources may not be compiled until now, so their errors can surface here too.
    if (!program->link()) Log::fault("Shader " + name + ": " + program->log());
    return program;
}

// glm stores matrices column by column, while this Qt constructor reads row by row.
QMatrix4x4 toQt(const Mat4& matrix) { return QMatrix4x4(glm::value_ptr(glm::transpose(matrix))); }

void set(QOpenGLShaderProgram& program, const char* name, glm::vec4 value) {
    program.setUniformValue(name, value.x, value.y, value.z, value.w);
}

} // namespace

ShaderSet::ShaderSet() {
    // These must cover every name `programFor` can return, since `bind` looks them up with `at`,
    // which throws for an unknown one.
    for (const char* name : {"flat", "lit", "rounded", "ball", "glass", "line", "shadow"})
        programs_[name] = compile(name);
    // Comes after the loop, when no more shaders are to be compiled.
    QOpenGLContext::currentContext()->functions()->glReleaseShaderCompiler(); // it holds about ten megabytes
}

// Defined here because the header only declares the program class, and `unique_ptr` needs the
// whole type to delete it.
ShaderSet::~ShaderSet() = default;

QOpenGLShaderProgram& ShaderSet::bind(const QString& name) {
    const auto& program = programs_.at(name);
    program->bind();
    return *program;
}

void ShaderSet::use(const Draw& draw, const Stage& stage, Vec2 shift) {
    QOpenGLShaderProgram& program = bind(programFor(draw));
    // Applied after the projection, the shift is scaled by w and so moves near and far points
    // equally on screen: 0.001 on x is 0.4 pixels in a view 800 wide.
    Mat4 shifted{1};
    shifted[3] = {shift, 0, 1};
    program.setUniformValue("viewProjection", toQt(shifted * stage.viewProjection));
    program.setUniformValue("model", toQt(draw.transform));
    program.setUniformValue("gloss", draw.material.gloss);
    set(program, "tint", draw.material.color);
    set(program, "eye", stage.eye);
    set(program, "lamp", {stage.light.position, 1});
    set(program, "ground", {stage.light.groundHalfSize, 0, 0});
    if (draw.shape != Draw::Shape::Sphere) return;
    const Rect& area = draw.pictureArea;
    // The conjugate undoes the object's rotation, taking world directions into the ball's own
    // space.
    program.setUniformValue("toBall", toQt(glm::mat4_cast(glm::conjugate(draw.rotation))));
    set(program, "pictureArea", {area.x, area.y, area.width, area.height});
    set(program, "bounce", stage.light.bounce);
}

} // namespace korvi
