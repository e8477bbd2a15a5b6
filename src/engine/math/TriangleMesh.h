#pragma once

#include "engine/math/Math.h"

#include <array>
#include <vector>

namespace korvi {

/// Bare geometry. A triangle (a, b, c) faces along cross(b - a, c - a).
struct TriangleMesh {
    std::vector<Vec3> vertices;
    /// Three indexes into `vertices` for each triangle.
    std::vector<std::uint32_t> triangles;

    /// The corners go round a flat convex shape, either way; it is made to face the side of `facing`.
    void addQuad(const std::array<Vec3, 4>& corners, Vec3 facing) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), facing) >= 0)
            vertices.insert(vertices.end(), corners.begin(), corners.end());
        else
            vertices.insert(vertices.end(), corners.rbegin(), corners.rend());
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
};

} // namespace korvi
