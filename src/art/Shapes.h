#pragma once

#include "engine/render/Mesh.h"

#include <functional>

/// What the builders of the models share.
namespace korvi::art {

inline Color grey(float level) { return {level, level, level, 1}; }
inline Color shade(float opacity) { return {0, 0, 0, opacity}; }

/// Adds a sheet that has one row for each of `rows`, and in it one vertex for each of `columns`.
template <class Rows, class Columns, class MakeVertex>
void sweep(Mesh& mesh, const Rows& rows, const Columns& columns, const MakeVertex& makeVertex) {
    std::vector<std::vector<Vertex>> sheet;
    for (const auto& row : rows) {
        sheet.emplace_back();
        for (const auto& column : columns) sheet.back().push_back(makeVertex(row, column));
    }
    mesh.addSheet(sheet);
}

/// From 0 to 1, both included.
inline std::vector<float> fractions(int steps) {
    std::vector<float> all;
    for (int step = 0; step <= steps; ++step) all.push_back(static_cast<float>(step) / static_cast<float>(steps));
    return all;
}

/// Once round the unit circle; the last point is the first.
inline std::vector<Vec2> circle(int steps) {
    std::vector<Vec2> points;
    for (const float turn : fractions(steps))
        points.emplace_back(std::cos(glm::radians(360 * turn)), std::sin(glm::radians(360 * turn)));
    return points;
}

/// One ring of a turned shape.
struct Ring {
    float along;
    float radius;
    /// The normal's parts: along the axis, and away from it.
    Vec2 normal{0, 1};
};

/// Gives rings that are listed by rising `along` their normals.
inline std::vector<Ring> smoothed(std::vector<Ring> rings) {
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const Ring& before = rings[i == 0 ? 0 : i - 1];
        const Ring& after = rings[std::min(i + 1, rings.size() - 1)];
        rings[i].normal = glm::normalize(Vec2(before.radius - after.radius, after.along - before.along));
    }
    return rings;
}

} // namespace korvi::art
