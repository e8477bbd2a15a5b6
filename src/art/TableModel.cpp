/*
 * Builds the table as five meshes, each with its material. Cloth, rails and pockets all start from
 * the cushions and holes of the shared outline, so their edges meet without being fitted to each
 * other. Most shapes are sweeps: a cross-section gives the rows, a path gives the columns, and a
 * lambda places each vertex. Light on the cloth and shade on the fittings sit in vertex colours,
 * while the wood carries normals for its lit material. A change of style therefore touches just
 * the three materials passed in.
 */
#include "art/TableModel.h"

#include "art/Shapes.h"
#include "art/TableArt.h"
#include "art/TableOutline.h"

#include <numbers>

namespace korvi {
namespace {

using namespace art;
using namespace TableLayout;

constexpr float feltTile = 0.42f;
// The rails' skirt ends here, and the legs run up to 0.02 above it so that no gap shows at the
// joint.
constexpr float apronBottom = -0.2f;
// Lifts the markings and the emblem just clear of the cloth; at equal height the surfaces would
// flicker through each other.
constexpr float decalHeight = 0.0004f;

// Replaces the point's height and does not add to it.
Vec3 raised(Vec3 point, float height) { return {point.x, height, point.z}; }

// Maps the outer rectangle to 0..1, with +z at the top of the picture as in `onBoard`. Height
// plays no part, so vertical faces need a made-up position to get any grain.
Vec2 boardUv(Vec3 point) { return Vec2(point.x / outerHalfLength, -point.z / outerHalfWidth) / 2.0f + 0.5f; }

/// The pool of light is painted into the vertices, which leaves the cloth the cheapest of shaders.
Vertex clothVertex(Vec3 point, float brightness) {
    // `reach` is 1 at the edge of the playing area. The factor is 1.10 in the centre, about 0.79
    // at the middle of an end and about 0.67 in a corner. Adding y to z in the texture coordinate
    // keeps the felt from smearing down steep cushion faces.
    const Vec2 reach{point.x / halfLength, point.z / halfWidth};
    const float pool = 0.42f + 0.68f * std::exp(-0.62f * reach.x * reach.x - 0.4f * reach.y * reach.y);
    return {.position = point, .uv = Vec2(point.x, point.z + point.y) / feltTile, .color = grey(pool * brightness)};
}

void addCushion(Mesh& mesh, const Cushion& cushion) {
    struct Line {
        float towardNose, height, brightness;
    };
    constexpr float nose = cushionNoseHeight;
    // Runs from the top of the back, over the nose and down to the cloth. `towardNose` is 0 at the
    // back edge and 1 at the nose.
    constexpr Line section[] = {{0, railHeight, 0.72f},
                                {0.2f, railHeight - 0.002f, 1.05f},
                                {0.82f, nose + 0.003f, 1.22f},
                                {0.93f, nose + 0.001f, 1.42f},
                                {1, nose - 0.005f, 0.95f},
                                {0.96f, nose - 0.016f, 0.66f},
                                {0.8f, 0, 0.34f}};
    // Back and nose are each interpolated over their own length before being mixed, so the slanted
    // ends of the cushion follow by themselves.
    const auto at = [&](const Line& line, float along) {
        const Vec3 back = korvi::mix(cushion.backStart, cushion.backEnd, along);
        return raised(korvi::mix(back, korvi::mix(cushion.noseStart, cushion.noseEnd, along), line.towardNose),
                      line.height);
    };
    sweep(mesh, section, fractions(10),
          [&](const Line& line, float along) { return clothVertex(at(line, along), line.brightness); });
    // The sweep leaves both ends open. Each fan closes one, starting from the back edge at cloth
    // height, the corner that the section lacks.
    for (const float end : {0.0f, 1.0f}) {
        std::vector<Vertex> jaw{clothVertex(at({0, 0, 0}, end), 0.35f)};
        for (const Line& line : section) jaw.push_back(clothVertex(at(line, end), line.height > 0 ? 0.8f : 0.45f));
        mesh.addFan(jaw);
    }
}

Mesh clothMesh() {
    Mesh mesh;
    for (const Cushion& cushion : cushions()) addCushion(mesh, cushion);
    // Ten shrunken copies of the outline, the first collapsed into the centre, make up the bed.
    // The rings in between are needed because light is worked out per vertex. `InFront` keeps the
    // bed out of the holes.
    sweep(mesh, fractions(9), innerOutline(RoundPockets::InFront),
          [](float share, Vec3 edge) { return clothVertex(edge * share, 1); });
    return mesh;
}

/// The shade of the cushions and of the pockets' lips, the head string and the foot spot.
Mesh markingsMesh() {
    Mesh mesh;
    // Distance from the nose line, then opacity. The negative distance starts the shade beneath
    // the cushion, so no bright line shows at the nose.
    constexpr std::pair<float, float> fading[] = {{-0.02f, 0.55f}, {0.004f, 0.42f}, {0.022f, 0.16f}, {0.06f, 0}};
    for (const Cushion& cushion : cushions()) {
        const Vec3 along = normalized(cushion.noseEnd - cushion.noseStart) * 0.03f;
        // The shade fades in and out over 0.06 at each end, centred on the end of the nose. The
        // two opacities multiply, so the outermost columns vanish.
        const std::pair<Vec3, float> stops[] = {{cushion.noseStart - along, 0},
                                                {cushion.noseStart + along, 1},
                                                {cushion.noseEnd - along, 1},
                                                {cushion.noseEnd + along, 0}};
        sweep(mesh, fading, stops, [&](auto fade, auto stop) {
            return Vertex{.position = raised(stop.first - cushion.outward * fade.first, decalHeight),
                          .color = shade(fade.second * stop.second)};
        });
    }
    constexpr std::pair<float, float> lip[] = {{1, 0.6f}, {1.08f, 0.25f}, {1.45f, 0}};
    for (const Hole& hole : holes())
        sweep(mesh, lip, circle(24), [&](auto fade, Vec2 way) {
            return Vertex{.position =
                              hole.centre + Vec3(way.x, 0, way.y) * hole.radius * fade.first + Axis::up * decalHeight,
                          .color = shade(fade.second)};
        });
    constexpr Color chalk{1, 1, 1, 0.24f};
    sweep(mesh, std::array{-0.002f, 0.002f}, std::array{-halfWidth, halfWidth}, [&](float x, float z) {
        return Vertex{.position = {headStringX + x, decalHeight, z}, .color = chalk};
    });
    // The row of radius 0 collapses to a point, which makes the ring a filled disc.
    sweep(mesh, std::array{0.0f, 0.009f}, circle(12), [&](float radius, Vec2 way) {
        return Vertex{.position = raised(rackApex + Vec3(way.x, 0, way.y) * radius, decalHeight), .color = chalk};
    });
    return mesh;
}

/// The top takes the board's picture as it lies. The sides below borrow its outermost band.
void addRails(Mesh& mesh) {
    struct Line {
        float inset, height, tilt, pictureInset, brightness; // tilt: degrees from up toward outward
    };
    // -1 is a marker and not a distance: that row takes the inner outline's own points, and all
    // others are measured inward from the outer edge.
    constexpr float onInnerEdge = -1, top = railHeight;
    // `pictureInset` parts from `inset` on the sides. The rows at heights `top - 0.03` and 0.005
    // both have inset 0, yet sample the picture at 0.002 and 0.028, which spreads a band of wood
    // over the face instead of stretching one line of it.
    constexpr Line section[] = {{onInnerEdge, top, -7, 0, 1},          {0.032f, top, 8, 0.032f, 1},
                                {0.016f, top - 0.004f, 30, 0.016f, 1}, {0.005f, top - 0.014f, 58, 0.006f, 0.95f},
                                {0, top - 0.03f, 88, 0.002f, 0.9f},    {0, 0.005f, 90, 0.028f, 1.25f},
                                {0.014f, -0.004f, 130, 0.03f, 0.5f},   {0.014f, -0.03f, 90, 0.024f, 1.1f},
                                {0.03f, apronBottom, 95, 0.002f, 0.8f}};
    sweep(mesh, section, innerOutline(RoundPockets::Behind), [](const Line& line, Vec3 inner) {
        const OuterEdge edge(inner);
        const bool isInner = line.inset == onInnerEdge;
        const float tilt = glm::radians(line.tilt);
        return Vertex{raised(isInner ? inner : edge.inset(line.inset), line.height),
                      Axis::up * std::cos(tilt) + edge.outward * std::sin(tilt),
                      boardUv(isInner ? inner : edge.inset(line.pictureInset)), grey(line.brightness)};
    });
}

void addLeg(Mesh& mesh, Vec3 foot) {
    // The rings must stay listed from the floor upward, or `smoothed` turns their normals inward.
    // Heights are absolute, so the y of `foot` is ignored.
    const auto rings = smoothed({{floorHeight, 0.085f},
                                 {-0.76f, 0.09f},
                                 {-0.73f, 0.055f},
                                 {-0.66f, 0.06f},
                                 {-0.48f, 0.115f},
                                 {-0.39f, 0.12f},
                                 {-0.33f, 0.075f},
                                 {-0.29f, 0.11f},
                                 {apronBottom + 0.02f, 0.115f}});
    sweep(mesh, rings, circle(14), [&](const Ring& ring, Vec2 way) {
        const Vec3 outward{way.x, 0, way.y};
        // Height runs along the grain of a long rail, and the way round picks a strip 0.004 to
        // 0.028 in from its edge. Using `way.x` alone mirrors the wood on the two halves, so no
        // seam shows where the circle closes.
        return Vertex{raised(foot + outward * ring.radius, ring.along),
                      Axis::up * ring.normal.x + outward * ring.normal.y,
                      boardUv({ring.along, 0, outerHalfWidth - 0.016f + 0.012f * way.x}), grey(0.7f)};
    });
}

Mesh woodMesh() {
    Mesh mesh;
    addRails(mesh);
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-1.0f, 1.0f}) addLeg(mesh, {x * (halfLength - 0.2f), 0, z * (halfWidth - 0.08f)});
    return mesh;
}

void addPocket(Mesh& mesh, const Hole& hole) {
    struct Line {
        float width, height, brightness;
    };
    const auto vertex = [&](const Line& line, Vec3 rim) {
        return Vertex{.position = raised(hole.centre + (rim - hole.centre) * line.width, line.height),
                      .color = grey(line.brightness)};
    };
    // The back wall covers just the arc that lies in the rail. The bowl goes all the way round,
    // starting slightly wider than the hole and below the cloth to hide the joint, and narrows to
    // width 0 to close its floor.
    constexpr Line back[] = {{1, railHeight, 0.17f}, {1, 0, 0.07f}};
    constexpr Line bowl[] = {{1.02f, -0.001f, 0.09f}, {0.9f, -0.1f, 0.03f}, {0.6f, -0.17f, 0}, {0, -0.17f, 0}};
    sweep(mesh, back, hole.arc(hole.railStart, hole.railEnd), vertex);
    sweep(mesh, bowl, hole.arc(0, 2 * std::numbers::pi_v<float>), vertex);
}

/// A steel trough with round ends and two running rails.
void addTray(Mesh& mesh) {
    struct Line {
        float reach, height, brightness; // the first two in ball radii, from a ball's centre
    };
    // The running rails peak at 0.54 across and 0.9 down, about 1.05 radii from the ball's centre,
    // so a ball lies just above them without cutting in.
    constexpr Line section[] = {{0, -1.2f, 0.05f},      {0.42f, -1.2f, 0.04f}, {0.46f, -0.95f, 0.25f},
                                {0.54f, -0.9f, 0.62f},  {0.62f, -0.95f, 0.2f}, {0.66f, -1.2f, 0.04f},
                                {1.1f, -1.1f, 0.09f},   {1.2f, -0.45f, 0.3f},  {1.3f, -0.35f, 0.82f},
                                {1.45f, -0.45f, 0.36f}, {1.5f, -1.4f, 0.12f}};
    std::vector<std::pair<float, Vec2>> outline;
    // Half of the circle is moved to each end of the tray. The jumps between the halves become the
    // straight sides.
    for (const Vec2& way : circle(32)) outline.emplace_back(way.y > 0 ? trayEndX : trayStartX - 3 * ballRadius, way);
    sweep(mesh, section, outline, [](const Line& line, const auto& point) {
        const Vec3 offset{point.second.y * line.reach, line.height, point.second.x * line.reach};
        return Vertex{.position = Vec3(point.first, trayY, trayZ) + offset * ballRadius,
                      .color = grey(line.brightness) * Color(0.94f, 0.97f, 1.05f, 1)};
    });
}

Mesh fittingsMesh() {
    Mesh mesh;
    for (const Hole& hole : holes()) addPocket(mesh, hole);
    addTray(mesh);
    return mesh;
}

Mesh emblemMesh() {
    Mesh mesh = flatRectangle(emblemSize);
    for (Vertex& vertex : mesh.vertices) vertex.position.y = decalHeight;
    return mesh;
}

} // namespace

// The cloth's final colour is its tint times the near-white felt times the vertex light. Its
// texture must repeat, as the coordinates run far past 1.
TableMaterials::TableMaterials(const TableStyle& style)
    : board(share(Material{.shading = Material::Shading::Lit, .texture = boardPicture(style), .gloss = 0.6f})),
      cloth(share(Material{.color = toColor(style.cloth), .texture = feltPicture(), .repeats = true})),
      emblem(share(Material{.texture = emblemPicture(style), .transparent = true})) {}

// The two see-through layers follow the solid parts, with the emblem after the markings.
Model tableModel(const MaterialRef& board, const MaterialRef& cloth, const MaterialRef& emblem) {
    return {"Table",
            {{share(clothMesh()), cloth, /*hidesOthers=*/true},
             {share(woodMesh()), board, /*hidesOthers=*/true},
             {share(fittingsMesh()), share(Material{}), /*hidesOthers=*/true},
             {share(markingsMesh()), share(Material{.transparent = true})},
             {share(emblemMesh()), emblem}}};
}

} // namespace korvi
