/*
 * Builds shapes by copying their vertices to the end of a mesh and numbering the new triangles
 * from there, so shapes already in it keep their indices.
 */
#include "engine/render/Mesh.h"

namespace korvi {
namespace {

// Indices are 16 bits wide, so a mesh can address at most 65536 vertices.
void addTriangle(Mesh& mesh, std::size_t first, std::size_t second, std::size_t third) {
    for (const std::size_t index : {first, second, third}) mesh.indices.push_back(static_cast<std::uint16_t>(index));
}

} // namespace

// Needs at least one row, because the first one sets the column count.
void Mesh::addSheet(const std::vector<std::vector<Vertex>>& rows) {
    const std::size_t first = vertices.size();
    const std::size_t columns = rows.front().size();
    for (const auto& row : rows) vertices.insert(vertices.end(), row.begin(), row.end());
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            // With two rows of three after four older vertices, row 0, column 1 gives corner 5 and
            // the triangles 5, 6, 8 and 6, 9, 8.
            const std::size_t corner = first + row * columns + column;
            addTriangle(*this, corner, corner + 1, corner + columns);
            addTriangle(*this, corner + 1, corner + columns + 1, corner + columns);
        }
    }
}

void Mesh::addFan(const std::vector<Vertex>& corners) {
    const std::size_t first = vertices.size();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Four corners in an empty mesh give 0, 1, 2 and 0, 2, 3.
    for (std::size_t corner = first + 1; corner + 1 < vertices.size(); ++corner)
        addTriangle(*this, first, corner, corner + 1);
}

Mesh flatRectangle(Vec2 size) {
    const auto corner = [size](float u, float v) {
        return Vertex{.position = {(u - 0.5f) * size.x, 0, (0.5f - v) * size.y}, .uv = {u, v}};
    };
    Mesh mesh;
    mesh.addFan({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    return mesh;
}

} // namespace korvi
