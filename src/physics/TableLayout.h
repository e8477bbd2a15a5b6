#pragma once

#include "engine/math/TriangleMesh.h"

#include <array>

/// The one description of the table, for the physics and for the picture alike. World units. The table is centred
/// on the origin with its length along x and the rack toward +x; seen from above, +z is the far long rail.
namespace korvi::TableLayout {

inline constexpr int ballCount = 16;
inline constexpr float ballRadius = 0.04f;

inline constexpr float clothHeight = 0;
/// From the centre to the cushions' noses.
inline constexpr float halfLength = 1.4f;
inline constexpr float halfWidth = 0.7f;

inline constexpr float cushionWidth = 0.06f;
inline constexpr float cushionNoseHeight = 1.4f * ballRadius;
/// The top rises from the nose, so that no ball can stay on it.
inline constexpr float cushionSlope = 0.2f;
/// The wood, which starts at the back of the cushions.
inline constexpr float railHeight = cushionNoseHeight + cushionSlope * cushionWidth;
inline constexpr float railWidth = 0.125f;
inline constexpr float outerHalfLength = halfLength + cushionWidth + railWidth;
inline constexpr float outerHalfWidth = halfWidth + cushionWidth + railWidth;

/// The cue ball is placed behind this line for the break.
inline constexpr float headStringX = -halfLength / 2;
inline constexpr Vec3 cueBallSpot{headStringX - 2 * ballRadius, ballRadius, 0};
inline constexpr Vec3 rackApex{halfLength / 2, ballRadius, 0};

/// Points on the cloth. From `noseStart` to `noseEnd` is the face; from each nose to its back point is a jaw.
struct Cushion {
    Vec3 backStart, noseStart, noseEnd, backEnd;
    /// Level, away from the cloth.
    Vec3 outward;
};
std::array<Cushion, 6> cushions();
/// The face, both jaws and the top.
TriangleMesh cushionMesh(const Cushion& cushion);
/// The wood behind a cushion as a ball meets it: it keeps the cushion's slope, where the picture is level.
TriangleMesh railMesh(const Cushion& cushion);

struct PocketHole {
    /// On the cloth. A ball drops once its centre is within `radius` of it.
    Vec3 centre;
    float radius;
    /// For a ball's centre: clear of both jaws from the widest range of angles.
    Vec3 aimPoint;
};
/// By pocket id: the far rail from -x to +x, then the near rail from -x to +x.
std::array<PocketHole, 6> pockets();

/// All six pockets return their balls to one tray outside the near long rail. These are for a ball's centre.
inline constexpr float trayZ = -(outerHalfWidth + 1.25f * ballRadius);
inline constexpr float trayY = -ballRadius;
inline constexpr float trayStartX = -0.62f;
inline constexpr float trayEndX = 0.66f;
/// A pocketed ball sinks in its hole, then follows this path: out from under the rail, and along the tray.
std::vector<Vec3> pocketRun();

struct Box {
    Vec3 centre, size;
};
/// From cushion to cushion.
inline constexpr Box playingSurface{{0, ballRadius, 0}, {2 * halfLength, 8 * ballRadius, 2 * halfWidth}};
inline constexpr Box breakArea{{(headStringX - halfLength) / 2, ballRadius, 0},
                               {halfLength + headStringX, 8 * ballRadius, 2 * halfWidth}};
/// Where a ball is in play: takes in the pockets' jaws and the highest jump.
inline constexpr Box inPlay{{0, 2 - ballRadius / 2, 0},
                            {2 * halfLength + 3 * ballRadius, 4, 2 * halfWidth + 3 * ballRadius}};

} // namespace korvi::TableLayout
