#pragma once

#include "engine/math/Math.h"

#include <functional>
#include <span>

namespace korvi {

using CurveNodes = std::span<const Vec3>;

/// Sums the chords of a curve from 0 on, in steps of `1 / (2 x divisions x (nodeCount - 1))`. It stops
/// `stepsLeftOut` steps before 1. Divisions are clamped to 1..100.
float sampledCurveLength(const std::function<Vec3(float)>& value, int divisions, std::size_t nodeCount,
                         int stepsLeftOut);

/// A smooth curve through all of its nodes: a parabola for every three in a row, averaged where two overlap.
namespace QuadraticCurve {

/// a t² + b t + c
struct Coefficients {
    Vec3 a, b, c;
};
/// The parabola that is at three nodes at those three values of t.
Coefficients GetABC(std::span<const Vec3, 3> nodes, std::span<const float, 3> times);
/// That parabola's point; zero outside the nodes' range of t.
Vec3 CalculateValue(float t, std::span<const Vec3, 3> nodes, std::span<const float, 3> times);

/// `u` is a share of the sum of the chords. With three or more nodes, one outside 0..1 gives zero.
Vec3 CalculateValue(float u, CurveNodes nodes);
/// The sum of the chords.
float CalculateLength(CurveNodes nodes);
float CalculateLength(int divisions, CurveNodes nodes);

} // namespace QuadraticCurve
} // namespace korvi
