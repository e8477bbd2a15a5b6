#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace korvi {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0}; // from the picture's upper left
    Color color{1};

    bool operator==(const Vertex&) const = default;
};

/// Triangles, seen from both sides.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    /// Joins each row of vertices to the next; all rows are equally long.
    void addSheet(const std::vector<std::vector<Vertex>>& rows);
    /// A polygon every point of which can be seen from its first corner.
    void addFan(const std::vector<Vertex>& corners);

    bool operator==(const Mesh&) const = default;
};

using MeshRef = std::shared_ptr<const Mesh>;

inline MeshRef share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

/// A rectangle that faces up, around the origin; the picture's top lies toward +z.
Mesh flatRectangle(Vec2 size);

} // namespace korvi
