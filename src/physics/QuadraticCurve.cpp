/*
 * Evaluates and measures a smooth curve through given nodes. A share u becomes a distance t along
 * the chords, the parabolas around that t are solved, and their points are averaged where two
 * apply. Nothing is cached, so the sampled length repeats this work for both ends of each chord.
 */
#include "physics/QuadraticCurve.h"

#include <vector>

namespace korvi {

float sampledCurveLength(const std::function<Vec3(float)>& value, int divisions, std::size_t nodeCount,
                         int stepsLeftOut) {
    if (nodeCount < 2) return 0;
    // Three nodes at 10 divisions give 2 x 10 x 2 = 40 steps; leaving one out ends the sum at
    // 39/40.
    const int steps = 2 * std::clamp(divisions, 1, 100) * static_cast<int>(nodeCount - 1);
    const auto at = [&](int step) { return value(static_cast<float>(step) / static_cast<float>(steps)); };
    float length = 0;
    for (int step = 0; step < steps - stepsLeftOut; ++step) length += glm::distance(at(step), at(step + 1));
    return length;
}

namespace QuadraticCurve {

Coefficients GetABC(std::span<const Vec3, 3> nodes, std::span<const float, 3> times) {
    const Vec3 slope = (nodes[1] - nodes[0]) / (times[1] - times[0]);
    const Vec3 offset = nodes[0] - slope * times[0];
    // The numerator is how far the line through the first two nodes misses the third. Values 0, 1,
    // 9 at times 0, 1, 3 give slope 1, offset 0 and a = (9 - 3) / (3 x 2) = 1, hence t². The times
    // must differ, as their gaps are divisors.
    const Vec3 a = (nodes[2] - (slope * times[2] + offset)) / ((times[2] - times[0]) * (times[2] - times[1]));
    return {a, slope - a * (times[0] + times[1]), offset + a * times[0] * times[1]};
}

Vec3 CalculateValue(float t, std::span<const Vec3, 3> nodes, std::span<const float, 3> times) {
    if (t < times[0] || t > times[2]) return Vec3(0);
    const auto [a, b, c] = GetABC(nodes, times);
    return (a * t + b) * t + c;
}

Vec3 CalculateValue(float u, CurveNodes nodes) {
    if (nodes.empty()) return Vec3(0);
    if (nodes.size() < 3) return korvi::mix(nodes.front(), nodes.back(), u);

    std::vector<float> times{0};
    for (std::size_t i = 1; i < nodes.size(); ++i)
        times.push_back(times.back() + glm::distance(nodes[i - 1], nodes[i]));
    const float t = u * times.back();
    const auto parabola = [&](std::size_t first) {
        return CalculateValue(t, nodes.subspan(first).first<3>(),
                              std::span<const float>(times).subspan(first).first<3>());
    };

    const std::size_t lastSegment = nodes.size() - 2;
    // With four nodes, segment 0 uses parabola 0, segment 1 averages parabolas 0 and 1, and
    // segment 2 uses parabola 1. For u in 0..1 this keeps t within their ranges.
    std::size_t segment = 0;
    while (segment < lastSegment && t > times[segment + 1]) ++segment;
    if (segment == 0) return parabola(0);
    if (segment == lastSegment) return parabola(segment - 1);
    return (parabola(segment - 1) + parabola(segment)) / 2.0f;
}

float CalculateLength(CurveNodes nodes) {
    float length = 0;
    for (std::size_t i = 1; i < nodes.size(); ++i) length += glm::distance(nodes[i - 1], nodes[i]);
    return length;
}

float CalculateLength(int divisions, CurveNodes nodes) {
    return sampledCurveLength([&](float u) { return CalculateValue(u, nodes); }, divisions, nodes.size(), 1);
}

} // namespace QuadraticCurve
} // namespace korvi
