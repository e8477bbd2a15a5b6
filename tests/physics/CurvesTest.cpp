/*
 * Checks the curve functions against points and lengths that can be worked out by hand: a
 * quadratic curve through its nodes, a Bezier arch with its frame, and the variant whose height
 * can be pulled.
 */
#include "physics/BezierCurve.h"

#include <gtest/gtest.h>

namespace korvi {
namespace {

void expectNear(Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-3); }

TEST(Curves, AQuadraticCurvePassesThroughEveryNode) {
    const std::vector<Vec3> all{{1, 0, 0}, {2, 1, 0}, {4, 1, 1}, {4, 3, 2}, {7, 3, 2}};
    for (std::size_t count = 2; count <= all.size(); ++count) {
        const CurveNodes nodes = CurveNodes(all).first(count);
        for (std::size_t i = 0; i < count; ++i) {
            // The share of the length up to node i, from 0 at the first node to 1 at the last.
            const float u =
                QuadraticCurve::CalculateLength(nodes.first(i + 1)) / QuadraticCurve::CalculateLength(nodes);
            expectNear(QuadraticCurve::CalculateValue(u, nodes), nodes[i]);
        }
    }
    // Past its end the curve gives the zero vector, not its last node.
    expectNear(QuadraticCurve::CalculateValue(1.1f, all), Vec3(0));
    expectNear(QuadraticCurve::CalculateValue(0.5f, CurveNodes(all).first(1)), all[0]);
    EXPECT_GT(QuadraticCurve::CalculateLength(100, all), QuadraticCurve::CalculateLength(all));
}

TEST(Curves, ABezierArchHasItsFrameAtTheTopAndRisesWhenPulled) {
    const std::vector<Vec3> arch{{-1, 0, 0}, {0, 2, 0}, {1, 0, 0}};
    // Halfway, the middle node weighs one half, so a node 2 high lifts the arch to 1.
    expectNear(BezierCurve::CalculateValue(0.5f, arch), Axis::up);
    expectNear(BezierCurve::CalculateTangent(0.5f, arch), Axis::right);
    expectNear(BezierCurve::CalculateNormal(0.5f, arch), -Axis::up);
    expectNear(BezierCurve::CalculateBinormal(0.5f, arch), Axis::forward);
    EXPECT_NEAR(BezierCurve::CalculateLength(100, arch), 2.9579, 1e-3);

    // A pull of 0.5 gives the plain arch, 1 reaches the middle node, and 0 flattens it to a line
    // of length 2.
    expectNear(BezierCurve2::CalculateValue(0.5f, 0.5f, arch), Axis::up);
    expectNear(BezierCurve2::CalculateValue(0.5f, 1, arch), arch[1]);
    EXPECT_NEAR(BezierCurve2::CalculateLength(10, 0, arch), 2, 1e-3);
}

} // namespace
} // namespace korvi
