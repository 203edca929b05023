#include "corners/chosen_corners.h"
#include "corners/corner_search.h"
#include "geometry/exact_corner.h"
#include "geometry/plot_calculation.h"
#include "support/print_measurements.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>
#include <ostream>
#include <random>
#include <string>

namespace corners {
namespace {

const geometry::WholeDegreeTables tables = geometry::MakeWholeDegreeTables();

double Distance(const geometry::TPlanPoint& a, const geometry::TPlanPoint& b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

// The area of the outline BL, BR, TR, TL by the shoelace formula.
double OutlineArea(const geometry::TPlanCorners& c)
{
    const geometry::TPlanPoint ring[] = {c.BottomLeft, c.BottomRight, c.TopRight, c.TopLeft};
    double twice = 0.0;
    for (int i = 0; i < 4; ++i) {
        const geometry::TPlanPoint& a = ring[i];
        const geometry::TPlanPoint& b = ring[(i + 1) % 4];
        twice += a.X * b.Y - b.X * a.Y;
    }
    return std::fabs(twice) / 2.0;
}

double DegreesAroundTopLeft(const geometry::TPlanCorners& c, const geometry::TPlanPoint& p)
{
    const double ax = c.TopRight.X - c.TopLeft.X, ay = c.TopRight.Y - c.TopLeft.Y;
    const double bx = p.X - c.TopLeft.X, by = p.Y - c.TopLeft.Y;
    return std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by) * 180.0 / std::numbers::pi;
}

struct Plot {
    std::string name;
    geometry::Measurements m;
};

void PrintTo(const Plot& plot, std::ostream* out)
{
    *out << plot.name << " ";
    PrintTo(plot.m, out);
}

// Plots on which the search ends on the mirror image of the corner or far
// along the circle: the drawn outline must now hold the calculated area.
class StrayingSearch : public testing::TestWithParam<Plot> {};

TEST_P(StrayingSearch, DrawsTheExactCornerWhoseOutlineHoldsTheArea)
{
    const geometry::Measurements& m = GetParam().m;
    const geometry::PlotCalculation calculation(m);
    const CornerSearchResult search = SearchCorners(m, calculation.Angle(), tables);
    const ChosenCorners chosen = ChooseCorners(m, calculation.Angle(), tables);

    ASSERT_TRUE(chosen.exact.has_value());
    const geometry::TPlanPoint exact = chosen.exact->TopRight;
    EXPECT_GT(DegreesAroundTopLeft(search.corners, exact), keptCornerDegrees);
    EXPECT_EQ(chosen.drawn.TopRight.X, exact.X);
    EXPECT_EQ(chosen.drawn.TopRight.Y, exact.Y);
    EXPECT_NEAR(Distance(exact, chosen.drawn.TopLeft), m.top, 1e-9);
    EXPECT_NEAR(Distance(exact, chosen.drawn.BottomRight), m.right, 1e-9);
    EXPECT_NEAR(OutlineArea(chosen.drawn), calculation.Area(), 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, StrayingSearch,
    testing::Values(Plot{"ArrowShaped", {28, 21, 19, 23, 8, 9, 12.04}},
                    Plot{"FoldedLongLeft", {30, 20, 20, 20, 10, 10, 14.14}},
                    Plot{"FoldedLongBottom", {20, 20, 20, 30, 10, 10, 14.14}},
                    Plot{"FoldedNarrowTopAndRight", {20, 15, 15, 20, 10, 10, 14.14}},
                    Plot{"WideTopAlongTheCircle", {10, 10, 20, 10, 10, 10, 14.14}}),
    [](const testing::TestParamInfo<Plot>& row) { return row.param.name; });

TEST(ChosenCorners, TheArrowShapedExampleEndsNearWhereTheSearchLeftIt)
{
    const geometry::Measurements m{28, 21, 19, 23, 8, 9, 12.04};
    const double angle = geometry::PlotCalculation(m).Angle();
    const geometry::TPlanPoint searched = SearchCorners(m, angle, tables).corners.TopRight;
    const geometry::TPlanPoint drawn = ChooseCorners(m, angle, tables).drawn.TopRight;
    EXPECT_NEAR(searched.X, 4.3, 0.1);
    EXPECT_NEAR(searched.Y, -9.5, 0.1);
    EXPECT_NEAR(drawn.X, 17.3, 0.1);
    EXPECT_NEAR(drawn.Y, -20.2, 0.1);
}

// Where the search draws right, or where there is nothing better, its corner
// stays to the bit.
TEST(ChosenCorners, KeepsTheSearchedCornerBitForBit)
{
    const struct {
        const char* name;
        geometry::Measurements m;
        double angle;
    } plots[] = {
        {"start values",
         {20, 20, 20, 20, 10, 10, 14.14},
         geometry::PlotCalculation({20, 20, 20, 20, 10, 10, 14.14}).Angle()},
        {"4 m x 3 m rectangle", {3, 3, 4, 4, 3, 4, 5}, std::numbers::pi / 2},
        {"right side 0", {20, 0, 20, 20, 10, 10, 14.14}, std::numbers::pi / 2},
        {"top side 0", {20, 20, 0, 20, 10, 10, 14.14}, std::numbers::pi / 2},
        {"circles apart", {100, 1, 1, 100, 10, 10, 14.14}, std::numbers::pi / 2},
        {"hundreds of kilometres", {4e5, 4e5, 4e5, 4e5, 10, 10, 14.14}, std::numbers::pi / 2},
    };
    for (const auto& plot : plots) {
        SCOPED_TRACE(plot.name);
        const geometry::TPlanCorners searched = SearchCorners(plot.m, plot.angle, tables).corners;
        const geometry::TPlanCorners drawn = ChooseCorners(plot.m, plot.angle, tables).drawn;
        EXPECT_EQ(std::bit_cast<long long>(drawn.TopRight.X),
                  std::bit_cast<long long>(searched.TopRight.X));
        EXPECT_EQ(std::bit_cast<long long>(drawn.TopRight.Y),
                  std::bit_cast<long long>(searched.TopRight.Y));
        EXPECT_EQ(drawn.TopLeft.X, searched.TopLeft.X);
        EXPECT_EQ(drawn.TopLeft.Y, searched.TopLeft.Y);
        EXPECT_EQ(drawn.BottomRight.X, searched.BottomRight.X);
    }
}

TEST(ExactCorner, LiesAcrossTheDiagonalFromTheBottomLeftCorner)
{
    // The 4 x 3 rectangle: the mirror image of (4, -3) across the diagonal
    // from (0, -3) to (4, 0) would fold the plot; the corner is (4, -3).
    const std::optional<geometry::TPlanPoint> corner =
        geometry::ExactTopRightCorner({0, -3}, {4, 0}, 4, 3);
    ASSERT_TRUE(corner.has_value());
    EXPECT_NEAR(corner->X, 4.0, 1e-12);
    EXPECT_NEAR(corner->Y, -3.0, 1e-12);
}

TEST(ExactCorner, IsEmptyWhereTheCirclesDoNotMeet)
{
    EXPECT_FALSE(geometry::ExactTopRightCorner({0, -100}, {100, 0}, 1, 1).has_value()); // too short
    EXPECT_FALSE(
        geometry::ExactTopRightCorner({0, -1}, {1, 0}, 100, 1).has_value()); // one inside the other
    EXPECT_FALSE(geometry::ExactTopRightCorner({2, 0}, {2, 0}, 1, 1).has_value()); // same centre
}

// Plots of every kind, drawn at random with a fixed seed: leaning left and
// right, with a reflex angle at top left, long and thin. Wherever the exact
// corner exists and the search accepted a pair, the corner drawn is the exact
// one or within keptCornerDegrees of it; where it accepted none, the corner
// stays where the search leaves it.
TEST(ChosenCorners, EveryDrawnCornerIsTheExactOneOrCloseToIt)
{
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> side(0.5, 60.0);
    std::uniform_real_distribution<double> angleDegrees(5.0, 175.0);
    std::uniform_real_distribution<double> thinness(0.01, 1.0);
    int withCorner = 0;
    int mended = 0;
    for (int i = 0; i < 3000; ++i) {
        geometry::Measurements m{side(random), side(random), side(random), side(random), 0, 0, 0};
        if (i % 3 == 1) { // long and thin
            m.left *= thinness(random);
            m.right = m.left * (0.5 + thinness(random));
            m.bottom = 60.0 + side(random);
        }
        const double angle = angleDegrees(random) * std::numbers::pi / 180.0;
        const ChosenCorners chosen = ChooseCorners(m, angle, tables);
        if (!chosen.exact)
            continue;
        ++withCorner;
        SCOPED_TRACE(testing::Message() << "plot " << i << ": " << m.left << ", " << m.right << ", "
                                        << m.top << ", " << m.bottom);
        const geometry::TPlanPoint exact = chosen.exact->TopRight;
        if (!SearchCorners(m, angle, tables).accepted) {
            EXPECT_EQ(chosen.drawn.TopRight.X, cornerNotFound.X);
            EXPECT_EQ(chosen.drawn.TopRight.Y, cornerNotFound.Y);
            continue;
        }
        const bool isExact =
            chosen.drawn.TopRight.X == exact.X && chosen.drawn.TopRight.Y == exact.Y;
        mended += isExact ? 1 : 0;
        EXPECT_TRUE(isExact || DegreesAroundTopLeft(chosen.drawn, exact) <= keptCornerDegrees);
        EXPECT_NEAR(Distance(exact, chosen.exact->TopLeft), m.top, 1e-9 * (1 + m.top));
        EXPECT_NEAR(Distance(exact, chosen.exact->BottomRight), m.right, 1e-9 * (1 + m.right));
    }
    // The table covers both ways of ending: kept and mended corners.
    EXPECT_GE(withCorner, 1000);
    EXPECT_GT(mended, 0);
    EXPECT_LT(mended, withCorner);
}

} // namespace
} // namespace corners
