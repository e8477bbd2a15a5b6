/*
 * Derives the cushions, pockets, collision shapes and ball return path from the measures in the
 * header. One cushion of each kind is described, and signs of 1 or -1 mirror it to the other
 * places. cushionMesh() and railMesh() work from the same Cushion and share its back edge, so a
 * ball meets no gap between them.
 */
#include "physics/TableLayout.h"

#include <numbers>

namespace korvi::TableLayout {
namespace {

// As wide as a real table's can be: 2.2 and 2.4 ball diameters.
constexpr float cornerMouth = 4.4f * ballRadius;
constexpr float sideMouth = 4.8f * ballRadius;
/// Along a rail, from the corner to where the nose ends.
constexpr float cornerSetback = cornerMouth / std::numbers::sqrt2_v<float>;
/// A side pocket narrows by this much at each jaw; a corner's jaws are parallel.
constexpr float sideJawTaper = 0.012f;

// A corner hole's centre thus lies at 1.425 by 0.725.
constexpr float cornerHoleOffset = 0.025f; // beyond the noses, along each axis
constexpr float sideHoleOffset = 0.07f;

// Runs from the side pocket to the corner. For signs 1, 1 the nose goes from x 0.096 to about
// 1.276 at z 0.7. At the back, z 0.76, the side end has moved to x 0.084, which narrows the
// pocket, and the corner end to about 1.336.
Cushion longCushion(float signX, float signZ) {
    const Vec3 outward{0, 0, signZ};
    const Vec3 atSide{signX * sideMouth / 2, clothHeight, signZ * halfWidth};
    const Vec3 atCorner{signX * (halfLength - cornerSetback), clothHeight, signZ * halfWidth};
    return {atSide + outward * cushionWidth - Axis::right * signX * sideJawTaper, atSide, atCorner,
            atCorner + (outward + Axis::right * signX) * cushionWidth, outward};
}

Cushion shortCushion(float signX) {
    const Vec3 outward{signX, 0, 0};
    // About -0.576, so the face spans z from -0.576 to 0.576.
    const Vec3 near{signX * halfLength, clothHeight, cornerSetback - halfWidth};
    const Vec3 far{near.x, clothHeight, -near.z};
    return {near + (outward - Axis::forward) * cushionWidth, near, far, far + (outward + Axis::forward) * cushionWidth,
            outward};
}

// The ball's aim point, 1.36 by 0.66, is one ball radius inside both nose lines.
PocketHole cornerPocket(float signX, float signZ) {
    return {{signX * (halfLength + cornerHoleOffset), clothHeight, signZ * (halfWidth + cornerHoleOffset)},
            cornerMouth / 2,
            {signX * (halfLength - ballRadius), ballRadius, signZ * (halfWidth - ballRadius)}};
}

// The radius, 0.096 - 0.012 = 0.084, is half the opening at the narrow back of the jaws.
PocketHole sidePocket(float signZ) {
    return {{0, clothHeight, signZ * (halfWidth + sideHoleOffset)},
            sideMouth / 2 - sideJawTaper,
            {0, ballRadius, signZ * halfWidth}};
}

} // namespace

std::array<Cushion, 6> cushions() {
    return {longCushion(-1, 1), longCushion(1, 1), longCushion(-1, -1),
            longCushion(1, -1), shortCushion(-1),  shortCushion(1)};
}

TriangleMesh cushionMesh(const Cushion& cushion) {
    const std::array foot{cushion.backStart, cushion.noseStart, cushion.noseEnd, cushion.backEnd};
    const std::array height{railHeight, cushionNoseHeight, cushionNoseHeight, railHeight};
    std::array<Vec3, 4> top;
    for (std::size_t i = 0; i < top.size(); ++i) top[i] = foot[i] + Axis::up * height[i];

    TriangleMesh mesh;
    // Makes jaw, face and jaw. Both jaws also turn partly toward the cloth, the side one only by
    // its taper, so one direction serves all three quads. The back gets no quad.
    for (std::size_t i = 0; i + 1 < foot.size(); ++i)
        mesh.addQuad({foot[i], top[i], top[i + 1], foot[i + 1]}, -cushion.outward);
    mesh.addQuad(top, Axis::up);
    return mesh;
}

TriangleMesh railMesh(const Cushion& cushion) {
    const Vec3 start = cushion.backStart + Axis::up * railHeight;
    const Vec3 end = cushion.backEnd + Axis::up * railHeight;
    // Going 0.125 outward raises the surface by 0.025, from 0.068 to 0.093.
    const Vec3 across = (cushion.outward + Axis::up * cushionSlope) * railWidth;
    TriangleMesh mesh;
    mesh.addQuad({start, end, end + across, start + across}, Axis::up);
    return mesh;
}

std::array<PocketHole, 6> pockets() {
    return {cornerPocket(-1, 1),  sidePocket(1),  cornerPocket(1, 1),
            cornerPocket(-1, -1), sidePocket(-1), cornerPocket(1, -1)};
}

// Begins under the near rail at z -0.815, swings out to the tray's line at -0.935, and keeps to it
// from the third point on.
std::vector<Vec3> pocketRun() {
    constexpr float r = ballRadius;
    return {{trayStartX - 3 * r, trayY, trayZ + 3 * r},
            {trayStartX - 2.1f * r, trayY, trayZ + 0.9f * r},
            {trayStartX, trayY, trayZ},
            {trayStartX + r, trayY, trayZ},
            {trayStartX + 2 * r, trayY, trayZ},
            {trayEndX, trayY, trayZ}};
}

} // namespace korvi::TableLayout
