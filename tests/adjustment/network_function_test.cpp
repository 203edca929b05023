#include "adjustment/network_function.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace adjustment {
namespace {

// A kite, far from the origin so that lost digits would show.
const std::vector<Position> kite{
    {500000.0, 5000000.0}, {500030.0, 5000000.0}, {500040.0, 5000025.0}, {499990.0, 5000020.0}};
const std::vector<NodeId> kiteCorners{{0}, {1}, {2}, {3}};

// Every entry of the gradient against central differences of the value.
void ExpectGradientByDifferences(const std::function<NetworkFunction(const std::vector<Position>&)>& f)
{
    const NetworkFunction at = f(kite);
    for (std::size_t node = 0; node < kite.size(); ++node)
        for (int axis = 0; axis < 2; ++axis) {
            // Coarse enough that the rounding of the far-away coordinates
            // stays small beside it; the area is quadratic, exact under
            // central differences.
            const double step = 1e-2;
            std::vector<Position> up = kite;
            std::vector<Position> down = kite;
            (axis == 0 ? up[node].x : up[node].y) += step;
            (axis == 0 ? down[node].x : down[node].y) -= step;
            const double difference = (f(up).value - f(down).value) / (2.0 * step);
            double analytic = 0.0;
            for (const NodeGradient& term : at.gradient)
                if (term.node.index == node)
                    analytic += axis == 0 ? term.gradient.x : term.gradient.y;
            EXPECT_NEAR(analytic, difference, 1e-6 * std::max(1.0, std::abs(difference)))
                << "node " << node << " axis " << axis;
        }
}

TEST(NetworkFunction, ShoelaceAreaOfAKiteFarAway)
{
    // Split along the diagonal from corner 0 to corner 2: two triangles,
    // ½·|cross product| each: ½·|30·25 − 0·40| + ½·|40·20 − 25·(−10)|.
    EXPECT_NEAR(PolygonArea(kite, kiteCorners).value, 375.0 + 525.0, 1e-9);
    const std::vector<NodeId> clockwise{{3}, {2}, {1}, {0}};
    EXPECT_NEAR(PolygonArea(kite, clockwise).value, 900.0, 1e-9);
    ExpectGradientByDifferences([](const auto& p) { return PolygonArea(p, kiteCorners); });
    ExpectGradientByDifferences([&](const auto& p) { return PolygonArea(p, clockwise); });
}

TEST(NetworkFunction, AngleCountsCounterClockwiseFromTheFirstDirection)
{
    // At corner 0 from corner 1 (east) to corner 3 (slightly west of north).
    const double expected = std::numbers::pi - std::atan2(20.0, 10.0);
    EXPECT_NEAR(AngleAt(kite, {0}, {1}, {3}).value, expected, 1e-12);
    EXPECT_NEAR(AngleAt(kite, {0}, {3}, {1}).value, 2.0 * std::numbers::pi - expected, 1e-12);
    ExpectGradientByDifferences([](const auto& p) { return AngleAt(p, {0}, {1}, {3}); });
    ExpectGradientByDifferences([](const auto& p) { return AngleAt(p, {2}, {3}, {1}); });
}

TEST(NetworkFunction, DistanceAndItsDirection)
{
    EXPECT_NEAR(DistanceBetween(kite, {1}, {2}).value, std::hypot(10.0, 25.0), 1e-9);
    ExpectGradientByDifferences([](const auto& p) { return DistanceBetween(p, {1}, {3}); });
}

} // namespace
} // namespace adjustment
