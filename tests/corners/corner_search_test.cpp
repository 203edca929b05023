#include "corners/corner_search.h"
#include "geometry/checked_arithmetic.h"
#include "geometry/float_errors.h"
#include "geometry/plot_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace corners {
namespace {

const geometry::WholeDegreeTables tables = geometry::MakeWholeDegreeTables();
constexpr double rightAngle = std::numbers::pi / 2;

// Only the sides matter to the search: left, right, top and bottom.
geometry::Measurements Sides(double L, double R, double T, double B)
{
    return geometry::Measurements{L, R, T, B, 0.0, 0.0, 0.0};
}

double Distance(const geometry::TPlanPoint& a, const geometry::TPlanPoint& b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

TEST(CornerSearch, StartValuesEndOnTheTopCircleSampleAtZeroDegrees)
{
    const geometry::Measurements start{20, 20, 20, 20, 10, 10, 14.14};
    const CornerSearchResult search =
        SearchCorners(start, geometry::PlotCalculation(start).Angle(), tables);
    const geometry::TPlanCorners& c = search.corners;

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
    const geometry::Measurements rectangle{3, 3, 4, 4, 3, 4, 5};
    const CornerSearchResult search =
        SearchCorners(rectangle, geometry::PlotCalculation(rectangle).Angle(), tables);
    EXPECT_EQ(search.corners.TopRight.X, 4.0);
    EXPECT_EQ(search.corners.TopRight.Y, -3.0);
    EXPECT_EQ(search.tolerance, 0.0);
}

TEST(CornerSearch, KeepsTheNotFoundCornerWhenNoPairIsAccepted)
{
    struct Case {
        const char* name;
        geometry::Measurements sides;
        double angle;
    };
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
    const CornerSearchResult search = SearchCorners(Sides(20, 20, 0, 20), rightAngle, tables);
    EXPECT_EQ(search.corners.TopRight.X, search.corners.TopLeft.X);
    EXPECT_EQ(search.corners.TopRight.Y, search.corners.TopLeft.Y);
}

TEST(CornerSearch, CirclesThatDoNotMeetStillGiveATopCircleSample)
{
    const CornerSearchResult search = SearchCorners(Sides(100, 1, 1, 100), rightAngle, tables);
    const geometry::TPlanCorners& c = search.corners;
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
    const geometry::Measurements sides = Sides(17.5, 12.25, 21, 19);
    const CornerSearchResult first = SearchCorners(sides, 1.3, tables);
    const CornerSearchResult second = SearchCorners(sides, 1.3, tables);
    EXPECT_EQ(first.corners.TopRight.X, second.corners.TopRight.X);
    EXPECT_EQ(first.corners.TopRight.Y, second.corners.TopRight.Y);
    EXPECT_EQ(first.tolerance, second.tolerance);
}

// The scan exactly as the rules state it, as a yardstick for the search:
// every one of the 361 x 361 pairs, the four tests in their order, every gap
// in extended precision.
CornerSearchResult ScanAsWritten(const geometry::Measurements& sides, double angle)
{
    const geometry::Extended L = sides.left;
    const geometry::Extended R = sides.right;
    const geometry::Extended T = sides.top;
    CornerSearchResult result;
    geometry::TPlanCorners& c = result.corners;
    c.BottomRight = {sides.bottom, 0.0};
    c.TopLeft = {static_cast<double>(std::cos(static_cast<geometry::Extended>(angle)) * L),
                 static_cast<double>(0.0L - std::sin(static_cast<geometry::Extended>(angle)) * L)};
    c.TopRight = cornerNotFound;
    geometry::WholeDegreeTable rightX{};
    geometry::WholeDegreeTable rightY{};
    for (std::size_t i = 0; i < geometry::wholeDegreeCount; ++i) {
        rightX[i] = static_cast<double>(R * tables.cosine[i] + c.BottomRight.X);
        rightY[i] = static_cast<double>(c.BottomRight.Y - R * tables.sine[i]);
    }
    double b = startTolerance;
    for (std::size_t j = 0; j < geometry::wholeDegreeCount; ++j) {
        const double topX = static_cast<double>(T * tables.cosine[j] + c.TopLeft.X);
        const double topY = static_cast<double>(c.TopLeft.Y - T * tables.sine[j]);
        for (std::size_t i = 0; i < geometry::wholeDegreeCount; ++i) {
            const geometry::Extended gapX =
                std::fabs(static_cast<geometry::Extended>(topX) - rightX[i]);
            if (gapX > b)
                continue;
            if (std::fabs(static_cast<geometry::Extended>(topY) - rightY[i]) > b)
                continue;
            if (rightY[i] >= c.BottomRight.Y)
                continue;
            if (rightX[i] <= c.TopLeft.X)
                continue;
            b = static_cast<double>(gapX);
            c.TopRight = {topX, topY};
        }
    }
    result.tolerance = b;
    return result;
}

struct NamedPlot {
    std::string name;
    geometry::Measurements sides;
    double angle;
};

// Plots of every kind the search meets: the edge cases above, garden plots
// measured to the centimetre at any angle, whole-metre plots whose samples
// tie often, plots far off the origin, and plots without a left side or
// with a nearly flat angle, whose top-circle samples at 0 and 360 degrees
// differ in Y by less than a double's step and whose best gaps need more
// bits than a double holds.
std::vector<NamedPlot> PlotsOfEveryKind()
{
    std::vector<NamedPlot> plots = {
        {"start values",
         {20, 20, 20, 20, 10, 10, 14.14},
         geometry::PlotCalculation({20, 20, 20, 20, 10, 10, 14.14}).Angle()},
        {"rectangle", Sides(3, 3, 4, 4), rightAngle},
        {"right side 0", Sides(20, 0, 20, 20), rightAngle},
        {"top side 0", Sides(20, 20, 0, 20), rightAngle},
        {"circles that do not meet", Sides(100, 1, 1, 100), rightAngle},
        {"hundreds of kilometres", Sides(500e3, 550e3, 450e3, 600e3), 1.2},
        {"negative sides", Sides(-20, -15, 20, -30), 1.0},
    };
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> length(0.5, 80.0);
    std::uniform_real_distribution<double> angle(0.05, 3.1);
    std::uniform_int_distribution<int> wholeLength(1, 40);
    std::uniform_real_distribution<double> offset(-1e6, 1e6);
    const auto centimetres = [](double metres) { return std::round(metres * 100) / 100; };
    for (int n = 0; n < 100; ++n) {
        plots.push_back({"garden plot " + std::to_string(n),
                         Sides(centimetres(length(random)), centimetres(length(random)),
                               centimetres(length(random)), centimetres(length(random))),
                         angle(random)});
        const double whole[] = {rightAngle, std::numbers::pi / 3, std::numbers::pi / 4};
        plots.push_back({"whole metres " + std::to_string(n),
                         Sides(wholeLength(random), wholeLength(random), wholeLength(random),
                               wholeLength(random)),
                         whole[n % 3]});
        plots.push_back({"far off " + std::to_string(n),
                         Sides(length(random), length(random), length(random), offset(random)),
                         angle(random)});
        plots.push_back({"left side 0, " + std::to_string(n),
                         Sides(0, centimetres(length(random)), centimetres(length(random)),
                               centimetres(length(random))),
                         angle(random)});
        plots.push_back({"nearly flat " + std::to_string(n),
                         Sides(centimetres(length(random)), centimetres(length(random)),
                               centimetres(length(random)), centimetres(length(random))),
                         angle(random) * 1e-3});
    }
    // Further kinds for the look-up of partners across: lengths with every
    // digit a double holds, lengths so small that every pair passes the gap
    // tests at first, lengths so large that few pairs come within 1000 m,
    // and plots whose right circle is so small beside its distance from the
    // origin that its samples share a handful of X values, so that a window
    // covers long stretches of equal X; and such a right circle far right of
    // a top circle around the origin, where the gap must be rounded to become
    // the tolerance: a partner of the same X then lies beyond the tolerance,
    // and the next one, closer across, within it again.
    std::uniform_real_distribution<double> tiny(1e-9, 1e-6);
    std::uniform_real_distribution<double> huge(1e4, 1e7);
    std::uniform_real_distribution<double> farBottom(1e5, 1e7);
    std::uniform_real_distribution<double> crumb(1e-11, 1e-9);
    std::uniform_real_distribution<double> nearby(-0.5, 0.5);
    std::uniform_real_distribution<double> speck(1e-15, 3e-14);
    std::uniform_real_distribution<double> unitTop(1.0, 1.5);
    std::uniform_real_distribution<double> fewMetres(3.0, 7.0);
    for (int n = 0; n < 40; ++n) {
        plots.push_back({"every digit " + std::to_string(n),
                         Sides(length(random), length(random), length(random), length(random)),
                         angle(random)});
        plots.push_back({"tiny " + std::to_string(n),
                         Sides(tiny(random), tiny(random), tiny(random), tiny(random)),
                         angle(random)});
        plots.push_back({"huge " + std::to_string(n),
                         Sides(huge(random), huge(random), huge(random), huge(random)),
                         angle(random)});
        const double left = length(random);
        const double bottom = farBottom(random);
        const double a = angle(random);
        plots.push_back(
            {"right circle of equal X " + std::to_string(n),
             Sides(left, crumb(random), bottom - std::cos(a) * left + nearby(random), bottom), a});
        plots.push_back({"gap rounded to the tolerance " + std::to_string(n),
                         Sides(0, speck(random), unitTop(random), fewMetres(random)),
                         angle(random)});
    }
    return plots;
}

TEST(CornerSearch, GivesExactlyTheCornerAndToleranceOfTheScanAsWritten)
{
    for (const NamedPlot& plot : PlotsOfEveryKind()) {
        SCOPED_TRACE(plot.name);
        const CornerSearchResult expected = ScanAsWritten(plot.sides, plot.angle);
        const CornerSearchResult search = SearchCorners(plot.sides, plot.angle, tables);
        EXPECT_EQ(search.corners.TopLeft.X, expected.corners.TopLeft.X);
        EXPECT_EQ(search.corners.TopLeft.Y, expected.corners.TopLeft.Y);
        EXPECT_EQ(search.corners.TopRight.X, expected.corners.TopRight.X);
        EXPECT_EQ(search.corners.TopRight.Y, expected.corners.TopRight.Y);
        EXPECT_EQ(search.tolerance, expected.tolerance);
    }
}

// The cosine of a right angle held as double is about 6e-17, so the top-left
// corner lies that many left sides right of the origin: too little to move
// the top-circle sample at 0 degrees off the bottom side's length when that
// is much the longer, and both circles meet on a sample of each.
TEST(CornerSearch, RectanglesEndWithNoGapLeft)
{
    for (const double left : {1.0, 2.5, 3.0, 5.0})
        for (const double bottom : {40.0, 72.25, 100.0}) {
            SCOPED_TRACE(testing::Message() << left << " by " << bottom);
            const CornerSearchResult search =
                SearchCorners(Sides(left, left, bottom, bottom), rightAngle, tables);
            EXPECT_EQ(search.tolerance, 0.0);
            EXPECT_EQ(search.corners.TopRight.X, bottom);
            EXPECT_EQ(search.corners.TopRight.Y, -left);
        }
}

TEST(CornerSearch, NonFiniteInputsRaiseBeforeAnyPairIsCompared)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        geometry::Measurements sides;
        double angle;
        geometry::FloatError raised;
    };
    const Case cases[] = {
        {"left NaN", Sides(nan, 20, 20, 20), rightAngle, geometry::InvalidOperation()},
        {"right NaN", Sides(20, nan, 20, 20), rightAngle, geometry::InvalidOperation()},
        {"top NaN", Sides(20, 20, nan, 20), rightAngle, geometry::InvalidOperation()},
        {"bottom NaN", Sides(20, 20, 20, nan), rightAngle, geometry::InvalidOperation()},
        {"angle NaN", Sides(20, 20, 20, 20), nan, geometry::InvalidOperation()},
        {"angle infinite", Sides(20, 20, 20, 20), infinity, geometry::InvalidOperation()},
        {"left infinite", Sides(infinity, 20, 20, 20), 1.0, geometry::FloatOverflow()},
        {"right infinite", Sides(20, infinity, 20, 20), rightAngle, geometry::FloatOverflow()},
        {"top infinite", Sides(20, 20, infinity, 20), rightAngle, geometry::FloatOverflow()},
        {"bottom infinite", Sides(20, 20, 20, infinity), rightAngle, geometry::FloatOverflow()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            SearchCorners(c.sides, c.angle, tables);
            ADD_FAILURE() << "nothing raised";
        } catch (const geometry::FloatError& error) {
            EXPECT_STREQ(error.what(), c.raised.what());
        }
    }
}

TEST(CornerSearch, SamplesBeyondTheDoubleRangeOverflow)
{
    EXPECT_THROW(SearchCorners(Sides(20, 1e308, 20, 1e308), rightAngle, tables),
                 geometry::FloatOverflow);
    EXPECT_THROW(SearchCorners(Sides(1e308, 20, 1e308, 20), 0.0, tables), geometry::FloatOverflow);
}

} // namespace
} // namespace corners
