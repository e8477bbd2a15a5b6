#pragma once

#include "physics/TableLayout.h"

#include <vector>

/// The measures that the table's pictures and its model share, all derived from `TableLayout`.
namespace korvi::art {

/// Of the rails' outer corners, which are centred on the corner pockets.
inline constexpr float cornerRadius = TableLayout::railWidth + 0.035f;
inline constexpr Vec2 emblemSize{1, 0.5f};
inline constexpr float floorHeight = -0.8f;

/// A pocket as it is seen: wide enough to reach the backs of its two cushions.
struct Hole {
    Vec3 centre;
    float radius;
    /// The part of its rim that lies in the rail, anticlockwise from above, in radians from +x.
    float railStart;
    float railEnd;

    std::vector<Vec3> arc(float from, float to) const;
};
/// Anticlockwise from above.
std::vector<Hole> holes();

/// Along the backs of the cushions, anticlockwise; it ends where it starts.
enum class RoundPockets { Behind, InFront };
std::vector<Vec3> innerOutline(RoundPockets way);

/// The point of the rails' outer edge that lies across from an inner point.
struct OuterEdge {
    explicit OuterEdge(Vec3 innerPoint);
    Vec3 inset(float distance) const { return point - outward * distance; }

    Vec3 point;
    Vec3 outward;
};

} // namespace korvi::art
