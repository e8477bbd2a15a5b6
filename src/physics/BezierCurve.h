#pragma once

#include "physics/QuadraticCurve.h"

#include <vector>

namespace korvi {

/// The Bézier curve of a list of nodes; `u` is clamped to 0..1. The three directions are unit vectors.
namespace BezierCurve {

Vec3 CalculateValue(float u, CurveNodes nodes);
float CalculateLength(int divisions, CurveNodes nodes);
Vec3 CalculateTangent(float u, CurveNodes nodes);
Vec3 CalculateNormal(float u, CurveNodes nodes);
Vec3 CalculateBinormal(float u, CurveNodes nodes);

} // namespace BezierCurve

/// A Bézier curve drawn toward its inner nodes (`magnit` up to 1) or away from them (down to 0).
namespace BezierCurve2 {

std::vector<Vec3> GetNewNodes(float magnit, CurveNodes nodes);
Vec3 CalculateValue(float u, float magnit, CurveNodes nodes);
float CalculateLength(int divisions, float magnit, CurveNodes nodes);

} // namespace BezierCurve2
} // namespace korvi
