#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <QOpenGLFunctions>

#include <map>

namespace korvi {

/// The graphics card's copies of pictures and meshes, made on first use. Needs its OpenGL context throughout.
class GpuStore : private QOpenGLFunctions {
public:
    /// The shaders' attributes, in the order of their locations.
    static constexpr const char* attributes[] = {"position", "normal", "uv", "color"};

    GpuStore() { initializeOpenGLFunctions(); }
    GpuStore(const GpuStore&) = delete;
    GpuStore& operator=(const GpuStore&) = delete;
    ~GpuStore() { dropUnusedSince(frame_ + 1); }

    void bindPicture(const Material& material);
    void drawMesh(const MeshRef& mesh);
    /// Keeps the copies of scenery that is not being drawn because its picture is kept.
    void retain(const Material& material, const MeshRef& mesh);
    /// Drops what has not been used for a while.
    void endFrame();

private:
    struct Picture {
        GLuint name = 0;
        std::int64_t lastUse = 0;
    };
    struct Buffers {
        GLuint names[2] = {}; // vertices, indices
        std::int64_t lastUse = 0;
    };

    void upload(const Texture& texture);
    void dropUnusedSince(std::int64_t frame);

    std::map<QString, Picture> pictures_;
    std::map<MeshRef, Buffers> meshes_;
    std::int64_t frame_ = 0;
};

} // namespace korvi
