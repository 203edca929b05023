/*
 * Checks SearchCorners, which keeps the bottom-left corner at the origin and the bottom-right on
 * the x axis, with the top side at negative y. It pairs whole-degree samples of a circle around
 * the top-left corner with samples of a circle around the bottom-right corner. The accepted
 * top-circle sample becomes the top-right corner, and the pair's gap becomes the tolerance. When
 * no pair is accepted, the corner stays at (1, 1) and the tolerance stays at startTolerance.
 */
#include "geometry/corner_search.h"
#include "geometry/float_errors.h"
#include "geometry/plot_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace geometry {
namespace {

// Built once and shared by every test; the search takes its whole-degree samples from these
// tables.
const WholeDegreeTables tables = MakeWholeDegreeTables();
// With this angle the top-left corner lies straight above the origin, as the right-angle test
// shows.
constexpr double rightAngle = std::numbers::pi / 2;

// Only the sides matter to the search: left, right, top and bottom.
Measurements Sides(double L, double R, double T, double B)
{
    return Measurements{L, R, T, B, 0.0, 0.0, 0.0};
}

// Plain Euclidean distance, used to check which circle the found corner lies on.
double Distance(const TPlanPoint& a, const TPlanPoint& b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

TEST(CornerSearch, StartValuesEndOnTheTopCircleSampleAtZeroDegrees)
{
    const Measurements start{20, 20, 20, 20, 10, 10, 14.14};
    const CornerSearchResult search =
        SearchCorners(start, PlotCalculation(start).Angle(), tables);
    const TPlanCorners& c = search.corners;

    EXPECT_EQ(c.BottomLeft.X, 0.0);
    EXPECT_EQ(c.BottomLeft.Y, 0.0);
    EXPECT_EQ(c.BottomRight.X, 20.0);
    EXPECT_EQ(c.BottomRight.Y, 0.0);
    EXPECT_NEAR(c.TopLeft.X, 0.00604, 1e-6);
    EXPECT_NEAR(c.TopLeft.Y, -19.9999991, 1e-7);

    // The sample at 0 degrees (again at 360) lies straight right of the
    // top-left corner; its partner is the right circle's sample at 90 degrees,
    // (20, -20), and the tolerance ends on their horizontal gap alone.
    EXPECT_NEAR(c.TopRight.X, 20.00604, 1e-6);
    EXPECT_EQ(c.TopRight.Y, c.TopLeft.Y);
    EXPECT_EQ(search.tolerance, c.TopRight.X - 20.0);
    EXPECT_NEAR(search.tolerance, 0.00604, 1e-6);
}

TEST(CornerSearch, FindsTheRectanglesCornerExactly)
{
    // A 3-4-5 triangle gives an exact right angle. The top circle's sample at 0 degrees and the
    // right circle's at 90 degrees meet at (4, -3), so the gap is 0.
    const Measurements rectangle{3, 3, 4, 4, 3, 4, 5};
    const CornerSearchResult search =
        SearchCorners(rectangle, PlotCalculation(rectangle).Angle(), tables);
    EXPECT_EQ(search.corners.TopRight.X, 4.0);
    EXPECT_EQ(search.corners.TopRight.Y, -3.0);
    EXPECT_EQ(search.tolerance, 0.0);
}

TEST(CornerSearch, KeepsTheNotFoundCornerWhenNoPairIsAccepted)
{
    struct Case {
        const char* name;
        Measurements sides;
        double angle;
    };
    // Each case makes every pair fail, so the result must be the not-found corner and the start
    // tolerance.
    const Case cases[] = {
        // Every right-circle sample lies on the bottom line.
        {"right side 0", Sides(20, 0, 20, 20), rightAngle},
        // Samples several kilometres apart: no pair comes within 1000 m.
        {"sides of hundreds of kilometres", Sides(500e3, 550e3, 450e3, 600e3), 1.2},
        // The right circle lies wholly left of the top-left corner.
        {"right circle left of the top-left corner", Sides(20, 5, 20, -40), rightAngle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CornerSearchResult search = SearchCorners(c.sides, c.angle, tables);
        EXPECT_EQ(search.corners.TopRight.X, 1.0);
        EXPECT_EQ(search.corners.TopRight.Y, 1.0);
        EXPECT_EQ(search.tolerance, startTolerance);
    }
}

TEST(CornerSearch, TopSideZeroGivesTheTopLeftCorner)
{
    // With a top side of 0 the top circle shrinks to the top-left corner itself, so every sample
    // equals it.
    const CornerSearchResult search = SearchCorners(Sides(20, 20, 0, 20), rightAngle, tables);
    EXPECT_EQ(search.corners.TopRight.X, search.corners.TopLeft.X);
    EXPECT_EQ(search.corners.TopRight.Y, search.corners.TopLeft.Y);
}

TEST(CornerSearch, CirclesThatDoNotMeetStillGiveATopCircleSample)
{
    // Sides of 1 against sides of 100 keep the circles apart. A pair is still accepted, and the
    // corner lies 1 from the top-left corner, far off the right circle's radius of 1.
    const CornerSearchResult search = SearchCorners(Sides(100, 1, 1, 100), rightAngle, tables);
    const TPlanCorners& c = search.corners;
    EXPECT_LT(search.tolerance, startTolerance);
    EXPECT_NEAR(Distance(c.TopRight, c.TopLeft), 1.0, 1e-12);
    EXPECT_GT(Distance(c.TopRight, c.BottomRight), 100.0);
}

TEST(CornerSearch, ARightAnglePutsTheTopLeftCornerStraightAboveTheOrigin)
{
    const CornerSearchResult search = SearchCorners(Sides(20, 20, 20, 20), rightAngle, tables);
    EXPECT_NEAR(search.corners.TopLeft.X, 0.0, 1e-14);
    EXPECT_EQ(search.corners.TopLeft.Y, -20.0);
    EXPECT_NEAR(search.corners.TopRight.X, 20.0, 1e-14);
    EXPECT_EQ(search.corners.TopRight.Y, -20.0);
}

TEST(CornerSearch, GivesTheSameCornerEveryTime)
{
    const Measurements sides = Sides(17.5, 12.25, 21, 19);
    // The same input twice must give bit-identical corners and tolerance.
    const CornerSearchResult first = SearchCorners(sides, 1.3, tables);
    const CornerSearchResult second = SearchCorners(sides, 1.3, tables);
    EXPECT_EQ(first.corners.TopRight.X, second.corners.TopRight.X);
    EXPECT_EQ(first.corners.TopRight.Y, second.corners.TopRight.Y);
    EXPECT_EQ(first.tolerance, second.tolerance);
}

TEST(CornerSearch, SamplesBeyondTheDoubleRangeOverflow)
{
    // Very large right and bottom sides, or very large left and top sides, push samples beyond the
    // double range and must throw.
    EXPECT_THROW(SearchCorners(Sides(20, 1e308, 20, 1e308), rightAngle, tables), FloatOverflow);
    EXPECT_THROW(SearchCorners(Sides(1e308, 20, 1e308, 20), 0.0, tables), FloatOverflow);
}

} // namespace
} // namespace geometry
