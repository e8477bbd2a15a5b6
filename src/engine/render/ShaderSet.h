#pragma once

#include "engine/render/Frame.h"

#include <map>

class QOpenGLShaderProgram;

namespace korvi {

/// The programs of `assets/shaders`. There are few, because each costs a software driver a megabyte.
/// Needs its OpenGL context throughout.
class ShaderSet {
public:
    ShaderSet();
    ~ShaderSet();

    /// Binds the program for that draw and gives it its values. `shift` moves the picture, in clip space.
    void use(const Draw& draw, const Stage& stage, Vec2 shift);

private:
    QOpenGLShaderProgram& bind(const QString& name);

    std::map<QString, std::unique_ptr<QOpenGLShaderProgram>> programs_;
};

} // namespace korvi
