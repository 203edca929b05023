/*
 * Checks that a PlotCalculation built from the seven measured lengths gives its area, corner angle
 * and rounded diagonal, and that it throws a FloatError with the failing step's condition message.
 * Every result is computed on construction, and most failures surface there. The diagonal is the
 * exception: it may throw only when RoundedDiagonal is read. Expected values are compared exactly,
 * so they are the already rounded results.
 */
#include "geometry/plot_calculation.h"
#include "geometry/float_errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace geometry {
namespace {

// Lengths in the order of the input tab: L, R, T, B, p, u, q.
Measurements Plot(double L, double R, double T, double B, double p, double u, double q)
{
    return Measurements{L, R, T, B, p, u, q};
}

// A 20 m square whose corner triangle has p = u = 10 and q = 14.14. The angle comes out just under
// a right angle, about 89.98°, and its degrees show as 90.
const Measurements startValues = Plot(20, 20, 20, 20, 10, 10, 14.14);

struct ResultCase {
    const char* name;
    Measurements plot;
    double area;
    double angleDegrees;
    double diagonal;
};

TEST(PlotCalculation, GivesAreaAngleAndDiagonal)
{
    const ResultCase cases[] = {
        {"start values", startValues, 400.0, 90.0, 28.28},
        {"4 x 3 rectangle", Plot(3, 3, 4, 4, 3, 4, 5), 12.0, 90.0, 5.0},
        // d = 0.625 and area 0.1875 exactly: both halves go to the even side.
        {"halves to even", Plot(0.375, 0.375, 0.5, 0.5, 0.1875, 0.25, 0.3125), 0.19, 90.0, 0.62},
        {"q = |p - u| closes the angle", Plot(20, 20, 20, 20, 10, 4, 6), 0.0, 0.0, 0.0},
        {"equilateral corner", Plot(10, 10, 10, 10, 1, 1, 1), 86.6, 60.0, 10.0},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Construction alone runs the calculation; the getters below only read it.
        const PlotCalculation calculation(c.plot);
        EXPECT_EQ(calculation.Area(), c.area);
        EXPECT_EQ(calculation.AngleDegrees(), c.angleDegrees);
        EXPECT_EQ(calculation.RoundedDiagonal(), c.diagonal);
    }
}

TEST(PlotCalculation, KeepsTheUnroundedAngleInRadians)
{
    const PlotCalculation start(startValues);
    // The cosine from the three corner lengths, computed in long double: (100 + 100 − 199.9396) /
    // 200 = 0.000302.
    const double c = static_cast<double>(((100.0L + 100.0L) - 14.14L * 14.14L) / 200.0L);
    EXPECT_NEAR(c, 0.000302, 1e-9);
    EXPECT_NEAR(start.Angle(), std::acos(c), 1e-15);
    EXPECT_NEAR(start.Angle() * 180 / std::numbers::pi, 89.98, 0.005);

    // A 3-4-5 triangle gives a cosine of exactly 0, so the angle is exactly π/2.
    EXPECT_EQ(PlotCalculation(Plot(3, 3, 4, 4, 3, 4, 5)).Angle(), std::numbers::pi / 2);
}

struct ErrorCase {
    const char* name;
    Measurements plot;
    const char* message;
};

TEST(PlotCalculation, StopsWithTheConditionOfTheFailingStep)
{
    // The condition names the step that failed. A zero p or u makes the cosine's denominator zero.
    // Zero over zero is invalid. A cosine outside [−1, 1] is also invalid: for q = 25 it is (200 −
    // 625) / 200 = −2.125, and for q = 5 it is (100 + 16 − 25) / 80 = 91 / 80. Squares of 1e155
    // overflow, and an area of 1e34 cannot become a 64-bit integer.
    const ErrorCase cases[] = {
        {"p = 0", Plot(20, 20, 20, 20, 0, 10, 14.14), "Floating point division by zero"},
        {"u = 0", Plot(20, 20, 20, 20, 10, 0, 14.14), "Floating point division by zero"},
        {"p = u = q = 0", Plot(20, 20, 20, 20, 0, 0, 0), "Invalid floating point operation"},
        {"p = 0 with q = u", Plot(20, 20, 20, 20, 0, 10, 10), "Invalid floating point operation"},
        {"q > p + u", Plot(20, 20, 20, 20, 10, 10, 25), "Invalid floating point operation"},
        {"q < |p - u|", Plot(20, 20, 20, 20, 10, 4, 5), "Invalid floating point operation"},
        {"top and right too short", Plot(20, 1, 1, 20, 10, 10, 14.14),
         "Invalid floating point operation"},
        {"left side 0 with |c| > 1", Plot(0, 20, 20, 20, 10, 10, 25),
         "Invalid floating point operation"},
        {"lengths near 1E155", Plot(1e155, 1e155, 1e155, 1e155, 3, 4, 5), "Floating point overflow"},
        {"area beyond the 64-bit range", Plot(1e17, 1e17, 1e17, 1e17, 3, 4, 5),
         "Invalid floating point operation"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const PlotCalculation calculation(c.plot);
            // Reached only if construction did not throw.
            ADD_FAILURE() << "no error";
        } catch (const FloatError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(PlotCalculation, CanFailOnTheDiagonalAfterAreaAndAngle)
{
    // A sliver: the area stays tiny while d * 100 leaves the 64-bit range.
    const PlotCalculation calculation(Plot(1, 1, 1e17, 1e17, 3, 4, 5));
    EXPECT_EQ(calculation.Angle(), std::numbers::pi / 2);
    EXPECT_EQ(calculation.Area(), 0.0);
    EXPECT_EQ(calculation.AngleDegrees(), 90.0);
    // Area and angle are already available, yet reading the diagonal throws.
    EXPECT_THROW(calculation.RoundedDiagonal(), InvalidOperation);
}

TEST(PlotCalculation, UsesNegativeLengthsUnchanged)
{
    // A negative side only flips signs inside Heron's products here.
    const PlotCalculation calculation(Plot(-3, 3, 4, -4, 3, 4, 5));
    // Signs cancel, so the 3-4-5 diagonal still rounds to 5.
    EXPECT_EQ(calculation.RoundedDiagonal(), 5.0);
}

} // namespace
} // namespace geometry
