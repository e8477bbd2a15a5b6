/*
 * Builds the room from a floor mesh and a mesh of four walls. The light is fixed in the vertex
 * colours, and the painted pictures are laid over it. Texture coordinates count tiles and bays and
 * run past 0 and 1, so the materials have to repeat.
 */
#include "art/RoomArt.h"
#include "art/Shapes.h"
#include "art/TableOutline.h"

namespace korvi {
namespace {

using namespace art;

constexpr Vec2 roomHalfSize{5.1f, 3.4f};
constexpr float floorTile = 0.85f;
constexpr float bayWidth = 3.4f;
// Keeps the shape of the painted bay, 320 by 200: 3.4 * 200 / 320 = 2.125.
constexpr float bayHeight = 2.125f;

/// Bright around the table, dark in its shadow and toward the walls.
float floorLight(Vec2 point) {
    const Vec2 beyondRails = glm::abs(point) - Vec2(TableLayout::outerHalfLength, TableLayout::outerHalfWidth);
    // Runs from -0.25 deep under the table to 0 at the rails, where the light is about 0.38. It is
    // full 0.4 further out.
    const float distance = glm::length(glm::max(beyondRails + 0.25f, 0.0f)) - 0.25f;
    return mix(0.16f, 1.0f, glm::smoothstep(-0.2f, 0.4f, distance)) *
           mix(1.0f, 0.42f, glm::smoothstep(0.4f, 2.8f, distance));
}

Mesh floorMesh() {
    const auto spread = [](float fraction) { // closer together under the table, where the light changes fastest
        const float centred = 2 * fraction - 1;
        // The ends stay at -1 and 1, while 0.5 moves in to about 0.31.
        return centred * (0.6f + 0.4f * centred * centred * centred * centred);
    };
    Mesh mesh;
    sweep(mesh, fractions(22), fractions(30), [&](float row, float column) {
        const Vec2 point = Vec2(spread(column), spread(row)) * roomHalfSize;
        return Vertex{
            .position = {point.x, floorHeight, point.y}, .uv = point / floorTile, .color = grey(floorLight(point))};
    });
    return mesh;
}

Mesh wallsMesh() {
    constexpr std::pair<float, float> light[] = {{0, 0.55f}, {0.25f, 0.9f}, {0.7f, 1}, {0.99f, 0.25f}};
    // The first corner comes again at the end to close the loop.
    constexpr Vec2 corners[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    Mesh mesh;
    for (std::size_t side = 0; side + 1 < std::size(corners); ++side) {
        const Vec2 from = corners[side] * roomHalfSize, to = corners[side + 1] * roomHalfSize;
        // The long walls take 3 bays, the short ones 2.
        const float bays = glm::distance(from, to) / bayWidth;
        sweep(mesh, light, fractions(8), [&](auto level, float along) {
            const Vec2 point = korvi::mix(from, to, along);
            const float inCorner = along == 0 || along == 1 ? 0.55f : 1;
            // Counting bays from the middle centres a picture on each wall. The heights stop at
            // 0.005 and 0.995, so that repeating does not blend in the opposite edge.
            return Vertex{.position = {point.x, floorHeight + level.first * bayHeight, point.y},
                          .uv = {0.5f + (along - 0.5f) * bays, 0.995f - level.first},
                          .color = grey(level.second * inCorner)};
        });
    }
    return mesh;
}

} // namespace

Model roomModel(const TableStyle& style) {
    const auto tiled = [&](QImage (*paint)(const TableStyle&)) {
        // The inner lambda copies the style, so the painter does not depend on the caller's
        // reference.
        return share(Material{.texture = Texture::painted([=] { return paint(style); }), .repeats = true});
    };
    return {style.name, {{share(floorMesh()), tiled(paintFloor)}, {share(wallsMesh()), tiled(paintWall)}}};
}

} // namespace korvi
