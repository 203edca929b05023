/*
 * Tests that the accuracy assessment gathers prediction figures, advice, plan, check comparisons,
 * the misreading search and the official area comparison into one report. A set without figures
 * must give its reason, list any negative readings and leave out everything that depends on
 * figures. Every request uses a tape of unknown class with a centimetre for laying and reading.
 */
#include "accuracy/accuracy_report.h"

#include "accuracy_fixtures.h"

#include <gtest/gtest.h>

namespace accuracy {
namespace {

// Only the readings and the tape are set here. Each test adds checks or an official area itself.
AccuracyRequest Request(const geometry::Measurements& m)
{
    AccuracyRequest request;
    request.readings = m;
    request.tape = TapeModel{TapeClass::Unknown, 0.01};
    return request;
}

// A left side of −20 m and a cross piece of 25 m make the set impossible, because 25 exceeds the
// partial lengths 10 + 10. The negative reading is still reported. The requested check and
// official area come back empty because no figures exist.
TEST(AssessAccuracy, GivesOnlyTheReasonAndTheWarningsForAnImpossibleSet)
{
    AccuracyRequest request = Request(Plot(-20, 20, 20, 20, 10, 10, 25));
    request.checkTopLeftToBottomRight = 28.0;
    request.officialArea = 400.0;
    const AccuracyReport report = AssessAccuracy(request);
    ASSERT_TRUE(report.problem.has_value());
    EXPECT_EQ(report.problem->reason, ProblemReason::CrossPieceTooLong);
    EXPECT_EQ(report.negativeReadings,
              (std::vector<geometry::ReadingLength>{{geometry::Reading::Left, -20.0}}));
    EXPECT_FALSE(report.figures.has_value());
    EXPECT_FALSE(report.advice.has_value());
    EXPECT_FALSE(report.plan.has_value());
    EXPECT_FALSE(report.adjusted.has_value());
    EXPECT_TRUE(report.checks.empty());
    EXPECT_FALSE(report.officialArea.has_value());
}

// The worked example with both checks: the one across fits, the other is a
// metre long and names its suspects; the land register's 401 m² lies 1 m²
// away, beyond 2 × 0.27 m².
TEST(AssessAccuracy, BringsFiguresPlanChecksAndOfficialAreaTogether)
{
    AccuracyRequest request = Request(Plot(20, 20, 20, 20, 10, 10, 14.14));
    request.checkTopLeftToBottomRight = 28.30;
    request.checkBottomLeftToTopRight = 29.29;
    request.officialArea = 401.0;
    const AccuracyReport report = AssessAccuracy(request);

    EXPECT_FALSE(report.problem.has_value());
    ASSERT_TRUE(report.figures.has_value());
    EXPECT_NEAR(report.figures->area.uncertainty, 0.27236, 2e-5);
    EXPECT_TRUE(report.plan.has_value());
    ASSERT_TRUE(report.advice.has_value());
    EXPECT_EQ(report.advice->kind, AdviceKind::BetterTapeClass);

    // Both diagonals were requested, and the report is expected to hold the across check first.
    ASSERT_EQ(report.checks.size(), 2u);
    const CheckOutcome& across = report.checks[0];
    EXPECT_EQ(across.diagonal, CheckDiagonal::TopLeftToBottomRight);
    ASSERT_TRUE(across.comparison.has_value());
    EXPECT_EQ(across.comparison->verdict, CheckVerdict::Fits);
    const CheckOutcome& other = report.checks[1];
    EXPECT_EQ(other.diagonal, CheckDiagonal::BottomLeftToTopRight);
    ASSERT_TRUE(other.comparison.has_value());
    EXPECT_EQ(other.comparison->verdict, CheckVerdict::DoesNotFit);
    ASSERT_TRUE(report.misreadings.has_value());
    ASSERT_FALSE(report.misreadings->rounds.empty());
    // The metre-long check gives the misreading search something to explain, so its first round
    // names suspects.
    EXPECT_EQ(report.misreadings->rounds[0].verdict, FinderVerdict::Suspect);

    ASSERT_TRUE(report.officialArea.has_value());
    // The difference is official minus calculated: 401 − 400 gives 1 here, and 399 − 400 gives −1
    // below.
    EXPECT_NEAR(report.officialArea->difference, 1.0, 1e-4);
    EXPECT_FALSE(report.officialArea->withinRange);
}

// With an uncertainty of 0.25 m² the range is 400 ± 0.5 m². Both ends count as inside, and 0.01 m²
// beyond either end is outside.
TEST(CompareOfficialArea, WithinTwoUncertaintiesEitherSide)
{
    const Estimate area{400.0, 0.25};
    EXPECT_TRUE(CompareOfficialArea(area, 400.5).withinRange);
    EXPECT_TRUE(CompareOfficialArea(area, 399.5).withinRange);
    EXPECT_FALSE(CompareOfficialArea(area, 400.51).withinRange);
    EXPECT_FALSE(CompareOfficialArea(area, 399.49).withinRange);
    EXPECT_DOUBLE_EQ(CompareOfficialArea(area, 399.0).difference, -1.0);
}

TEST(AssessAccuracy, GivesADegenerateSetsReasonInsteadOfFigures)
{
    // Partial lengths 10 and 4 with a cross piece of 6 give 4 + 6 = 10, so the corner triangle
    // collapses to a line.
    const AccuracyReport report = AssessAccuracy(Request(Plot(20, 20, 20, 30, 10, 4, 6)));
    ASSERT_TRUE(report.problem.has_value());
    EXPECT_EQ(report.problem->reason, ProblemReason::FlatCornerTriangle);
    EXPECT_FALSE(report.figures.has_value());
}

} // namespace
} // namespace accuracy
