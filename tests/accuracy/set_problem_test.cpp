/*
 * Checks FindCalculationProblem and NegativeReadings on plots built by Plot (left, right, top,
 * bottom, part left, part bottom, cross piece). Each failing set must give its reason and the
 * readings involved, in order and with their lengths as read. Where sides cannot close on the
 * diagonal, it must also give that diagonal. Sets the calculation can carry through, including
 * zero or negative sides, must give no problem.
 */
#include "accuracy/set_problem.h"

#include "accuracy_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace accuracy {
namespace {

// `readings` lists the lengths the problem must name, in the order it names them. `diagonal` is
// empty where the reason involves no diagonal.
struct ReasonCase {
    const char* name;
    geometry::Measurements m;
    ProblemReason reason;
    std::vector<geometry::Reading> readings;
    std::optional<double> diagonal;
};

TEST(FindCalculationProblem, NamesEveryWayTheCalculationFailsWithTheLengthsInvolved)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // In the two side cases, the 3 / 4 / 5 triangle makes a right angle, so left and bottom of 20
    // give a diagonal of √800 ≈ 28.28. Right and top of 1 + 1 = 2 fall short of it, while top 50
    // and right 2 differ by 48, more than it.
    const ReasonCase cases[] = {
        {"p = 0",
         Plot(20, 20, 20, 20, 0, 10, 14.14),
         ProblemReason::PartialLengthZero,
         {geometry::Reading::PartLeft},
         std::nullopt},
        {"p = u = q = 0",
         Plot(20, 20, 20, 20, 0, 0, 0),
         ProblemReason::PartialLengthZero,
         {geometry::Reading::PartLeft, geometry::Reading::PartBottom},
         std::nullopt},
        {"q > p + u",
         Plot(20, 20, 20, 20, 10, 10, 25),
         ProblemReason::CrossPieceTooLong,
         {geometry::Reading::CrossPiece, geometry::Reading::PartLeft,
          geometry::Reading::PartBottom},
         std::nullopt},
        {"q > p + u with a side of 0",
         Plot(0, 20, 20, 20, 10, 10, 25),
         ProblemReason::CrossPieceTooLong,
         {geometry::Reading::CrossPiece, geometry::Reading::PartLeft,
          geometry::Reading::PartBottom},
         std::nullopt},
        {"q < |p - u|",
         Plot(20, 20, 20, 20, 10, 4, 5),
         ProblemReason::CrossPieceTooShort,
         {geometry::Reading::CrossPiece, geometry::Reading::PartLeft,
          geometry::Reading::PartBottom},
         std::nullopt},
        {"top and right do not reach across",
         Plot(20, 1, 1, 20, 3, 4, 5),
         ProblemReason::SidesTooShortToReach,
         {geometry::Reading::Top, geometry::Reading::Right},
         std::sqrt(800.0)},
        {"top and right too long to meet",
         Plot(20, 2, 50, 20, 3, 4, 5),
         ProblemReason::SidesTooLongToMeet,
         {geometry::Reading::Top, geometry::Reading::Right},
         std::sqrt(800.0)},
        // cos α = 1 exactly and L, B one bit apart: the diagonal's radicand
        // rounds below 0.
        {"left and bottom at the edge of a flat triangle",
         Plot(6.7804445362253833, 20, 20, 6.7804445362253851, 10, 4, 6),
         ProblemReason::LowerTriangleCannotClose,
         {geometry::Reading::Left, geometry::Reading::Bottom},
         0.0},
        {"lengths near 1E155",
         Plot(1e155, 1e155, 1e155, 1.5e155, 3, 4, 5),
         ProblemReason::TooLarge,
         {geometry::Reading::Bottom},
         std::nullopt},
        {"area beyond the 64-bit range",
         Plot(1e17, 1e17, 1e17, 1e17, 3, 4, 5),
         ProblemReason::TooLarge,
         {geometry::Reading::Left, geometry::Reading::Right, geometry::Reading::Top,
          geometry::Reading::Bottom},
         std::nullopt},
        {"an infinite reading",
         Plot(20, 20, infinity, 20, 3, 4, 5),
         ProblemReason::TooLarge,
         {geometry::Reading::Top},
         std::nullopt},
    };
    // SCOPED_TRACE labels any failure with the case name, so one loop can cover every reason.
    for (const ReasonCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<SetProblem> problem = FindCalculationProblem(c.m);
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->reason, c.reason);
        std::vector<geometry::ReadingLength> expected;
        for (geometry::Reading reading : c.readings)
            expected.push_back({reading, geometry::LengthOf(c.m, reading)});
        // The expected list is built from the plot's own lengths, so this compares both which
        // readings are named and their values. Vector equality also makes the order count.
        EXPECT_EQ(problem->readings, expected);
        ASSERT_EQ(problem->diagonal.has_value(), c.diagonal.has_value());
        if (c.diagonal) {
            // The tolerance is absolute, 1e-9 m, which suffices for diagonals of a few tens of
            // metres.
            EXPECT_NEAR(*problem->diagonal, *c.diagonal, 1e-9);
        }
    }
}

// Together with the failing cases, these mark the boundaries. A side of 0 passes when the triangle
// closes, yet with a cross piece too long the triangle's reason still comes out. A negative side
// is accepted here and is only warned of by NegativeReadings.
TEST(FindCalculationProblem, AcceptsWhatTheCalculationAccepts)
{
    const geometry::Measurements accepted[] = {
        Plot(20, 20, 20, 20, 10, 10, 14.14),
        // q = |p − u|: the angle is 0, and the calculation gives 0 m².
        Plot(20, 20, 20, 20, 10, 4, 6),
        Plot(3, 2, 3, 4, 3, 4, 5),
        Plot(-20, 20, 20, 20, 10, 10, 14.14),
        Plot(0, 20, 20, 20, 3, 4, 5),
    };
    for (const geometry::Measurements& m : accepted)
        EXPECT_EQ(FindCalculationProblem(m), std::nullopt);
}

// Only readings strictly below zero are listed, in Reading order and with their values. An
// all-zero plot gives an empty list, even though FindCalculationProblem rejects it.
TEST(NegativeReadings, WarnsOfEveryReadingBelowZero)
{
    const geometry::Measurements m = Plot(-20, 20, 20, 20, 10, -10, 14.14);
    const std::vector<geometry::ReadingLength> expected = {{geometry::Reading::Left, -20.0},
                                                           {geometry::Reading::PartBottom, -10.0}};
    EXPECT_EQ(NegativeReadings(m), expected);
    EXPECT_TRUE(NegativeReadings(Plot(20, 20, 20, 20, 10, 10, 14.14)).empty());
    EXPECT_TRUE(NegativeReadings(Plot(0, 0, 0, 0, 0, 0, 0)).empty());
}

} // namespace
} // namespace accuracy
