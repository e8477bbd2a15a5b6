/*
 * Evaluates a Bezier curve over its nodes and derives directions and length from samples of it.
 * The tangent comes from a small step of `u`, the normal from the change between two tangents, and
 * the binormal from both. `BezierCurve2` first bends the inner nodes by `magnit` and then uses the
 * same functions.
 */
#include "physics/BezierCurve.h"

namespace korvi {
namespace {

/// Directions are differences over this much of the curve, which takes doubles to be more than noise.
constexpr double nudge = 0.0001;

glm::dvec3 unit(const glm::dvec3& vector) { return normalized(Vec3(vector / nudge)); }

glm::dvec3 valueAt(double u, CurveNodes nodes) {
    if (nodes.empty()) return glm::dvec3(0);
    // Blends neighbours in a copy until one point is left: 0, 4, 4 at u = 0.5 become 2, 4 and then
    // 3.
    std::vector<glm::dvec3> points(nodes.begin(), nodes.end());
    for (; points.size() > 1; points.pop_back())
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            points[i] = glm::mix(points[i], points[i + 1], std::clamp(u, 0.0, 1.0));
    return points.front();
}

glm::dvec3 tangentAt(double u, CurveNodes nodes) {
    const glm::dvec3 step = valueAt(u + nudge, nodes) - valueAt(u, nodes);
    // Normalizing a zero step would give NaN, so samples that coincide yield a zero vector.
    return step == glm::dvec3(0) ? step : glm::normalize(step);
}

} // namespace

namespace BezierCurve {

Vec3 CalculateValue(float u, CurveNodes nodes) { return valueAt(u, nodes); }

float CalculateLength(int divisions, CurveNodes nodes) {
    return sampledCurveLength([&](float u) { return CalculateValue(u, nodes); }, divisions, nodes.size(), 0);
}

Vec3 CalculateTangent(float u, CurveNodes nodes) { return tangentAt(u, nodes); }

Vec3 CalculateNormal(float u, CurveNodes nodes) { return unit(tangentAt(u + nudge, nodes) - tangentAt(u, nodes)); }

Vec3 CalculateBinormal(float u, CurveNodes nodes) {
    return normalized(-glm::cross(CalculateTangent(u, nodes), CalculateNormal(u, nodes)));
}

} // namespace BezierCurve

namespace BezierCurve2 {

std::vector<Vec3> GetNewNodes(float magnit, CurveNodes nodes) {
    // A `magnit` of 0.5 leaves the nodes alone. With (-3, 0), (0, 4) and (3, 0), 1 lifts the
    // middle node to (0, 8) and 0 lowers it to (0, 0); the ends stay.
    const float pull = clamp01(magnit) - 0.5f;
    std::vector<Vec3> moved(nodes.begin(), nodes.end());
    for (std::size_t i = 1; i + 1 < nodes.size(); ++i) {
        // Measured on the given nodes, not on `moved`, so that one node's shift does not affect
        // the next.
        const Vec3 fromPrevious = nodes[i] - nodes[i - 1];
        const Vec3 fromNext = nodes[i] - nodes[i + 1];
        moved[i] += pull * (glm::length(fromPrevious) * normalized(fromNext) +
                            glm::length(fromNext) * normalized(fromPrevious));
    }
    return moved;
}

Vec3 CalculateValue(float u, float magnit, CurveNodes nodes) {
    return BezierCurve::CalculateValue(u, GetNewNodes(magnit, nodes));
}

float CalculateLength(int divisions, float magnit, CurveNodes nodes) {
    return BezierCurve::CalculateLength(divisions, GetNewNodes(magnit, nodes));
}

} // namespace BezierCurve2
} // namespace korvi
