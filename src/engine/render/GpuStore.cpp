/*
 * Keeps the textures and buffers that draws need on the graphics card. They are uploaded at first
 * use, stamped with the current frame whenever they are used or retained, and deleted after going
 * unused for long enough. `endFrame` has to be called once a frame, as it advances the count that
 * those stamps are measured by. The OpenGL context must be current throughout.
 */
#include "engine/render/GpuStore.h"

namespace korvi {
namespace {

// About 10 seconds at 60 frames a second.
constexpr std::int64_t framesKeptUnused = 600;
constexpr int mostPixelsWithMipmaps = 1 << 20; // larger pictures are never shown much smaller than they are

struct AttributeLayout {
    GLint components;
    std::size_t offset;
};
// The position in this list is the attribute's location in the shaders, so the order matters.
constexpr AttributeLayout layouts[] = {{3, offsetof(Vertex, position)},
                                       {3, offsetof(Vertex, normal)},
                                       {2, offsetof(Vertex, uv)},
                                       {4, offsetof(Vertex, color)}};

template <class T>
GLsizeiptr byteCount(const std::vector<T>& values) {
    return static_cast<GLsizeiptr>(values.size() * sizeof(T));
}

} // namespace

void GpuStore::bindPicture(const Material& material) {
    Picture& picture = pictures_[material.texture.url()];
    picture.lastUse = frame_;
    // OpenGL never hands out the name 0, so it marks an entry that has no texture yet.
    const bool isNew = picture.name == 0;
    if (isNew) glGenTextures(1, &picture.name);
    glBindTexture(GL_TEXTURE_2D, picture.name);
    if (isNew) upload(material.texture);
    // Set at each use, because materials with the same picture may differ in `repeats`.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, material.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void GpuStore::upload(const Texture& texture) {
    QImage image = texture.image();
    // A material without a picture gets a single white pixel, so there is a complete texture to
    // bind.
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    constexpr auto format = QImage::Format_RGBA8888_Premultiplied;
    image.convertTo(format);
    // A picture of 1024 by 1024 just qualifies.
    const bool hasMipmaps = image.width() * image.height() <= mostPixelsWithMipmaps;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Not glGenerateMipmap: a software driver compiles shaders for that, and keeps megabytes for them.
    for (GLint level = 0;; ++level) {
        // With 4 bytes to a pixel the rows need no padding, which suits OpenGL's default row
        // alignment.
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.constBits());
        // Sides are halved and rounded down, but not below 1: 5 by 3 gives 2 by 1, then 1 by 1.
        // There the half equals the image itself, which ends the loop.
        const QSize half = QSize(image.width() / 2, image.height() / 2).expandedTo({1, 1});
        if (!hasMipmaps || half == image.size()) return;
        // Converted again, because scaling may return another format than the upload expects.
        image = image.scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertedTo(format);
    }
}

// Uploads the mesh at its first use, then draws it with the shader in use. Indices have 16 bits,
// so a mesh can address at most 65536 vertices.
void GpuStore::drawMesh(const MeshRef& mesh) {
    Buffers& buffers = meshes_[mesh];
    buffers.lastUse = frame_;
    const bool isNew = buffers.names[0] == 0;
    if (isNew) glGenBuffers(2, buffers.names);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.names[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.names[1]);
    if (isNew) {
        glBufferData(GL_ARRAY_BUFFER, byteCount(mesh->vertices), mesh->vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, byteCount(mesh->indices), mesh->indices.data(), GL_STATIC_DRAW);
    }
    // Set for each draw, since the pointers refer to the buffer that is bound at that moment.
    for (GLuint location = 0; location < std::size(layouts); ++location) {
        glEnableVertexAttribArray(location);
        // OpenGL takes the offset into the bound buffer as a pointer.
        const auto* offset =
            reinterpret_cast<const void*>(layouts[location].offset); // NOLINT(performance-no-int-to-ptr)
        glVertexAttribPointer(location, layouts[location].components, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh->indices.size()), GL_UNSIGNED_SHORT, nullptr);
}

// Renews the stamps without drawing. It uses `find` because `[]` would add an entry with nothing
// uploaded.
void GpuStore::retain(const Material& material, const MeshRef& mesh) {
    if (const auto found = pictures_.find(material.texture.url()); found != pictures_.end())
        found->second.lastUse = frame_;
    if (const auto found = meshes_.find(mesh); found != meshes_.end()) found->second.lastUse = frame_;
}

// Something last used in frame 10 is dropped when the count reaches 611, as 10 is then below 611 -
// 600 = 11.
void GpuStore::endFrame() { dropUnusedSince(++frame_ - framesKeptUnused); }

void GpuStore::dropUnusedSince(std::int64_t frame) {
    std::erase_if(pictures_, [&](const auto& entry) {
        // The OpenGL objects are deleted first, because their names are lost with the entry.
        if (entry.second.lastUse < frame) glDeleteTextures(1, &entry.second.name);
        return entry.second.lastUse < frame;
    });
    std::erase_if(meshes_, [&](const auto& entry) {
        if (entry.second.lastUse < frame) glDeleteBuffers(2, entry.second.names);
        return entry.second.lastUse < frame;
    });
}

} // namespace korvi
