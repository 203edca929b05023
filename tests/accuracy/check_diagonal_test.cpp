/*
 * Tests the prediction of the two check diagonals from the readings and its comparison with a
 * taped check. The across diagonal must match the plot calculation's rounded diagonal, and the
 * other must match the distance to the exact top-right corner from the corner choice. The
 * comparison subtracts prediction from measurement, combines both uncertainties and calls the
 * check fitting within twice that. Sets without a prediction give their reason instead.
 */
#include "accuracy/check_diagonal.h"
#include "corners/chosen_corners.h"
#include "geometry/plot_calculation.h"

#include "accuracy_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace accuracy {
namespace {

// Unwraps a comparison after a failed expectation. std::get throws std::bad_variant_access when a
// reason came back instead.
CheckComparison Compared(const geometry::Measurements& m, CheckDiagonal diagonal, double measured)
{
    auto result = CompareCheck(m, unknownTape, diagonal, measured);
    EXPECT_TRUE(std::holds_alternative<CheckComparison>(result));
    return std::get<CheckComparison>(result);
}

TEST(PredictDiagonal, GivesTheCalculatedDiagonalAndTheDistanceToTheExactCorner)
{
    const geometry::WholeDegreeTables tables = geometry::MakeWholeDegreeTables();
    for (const geometry::Measurements& m :
         {startValues, asymmetric, Plot(30, 25, 40, 35, 3, 3, 5)}) {
        const geometry::PlotCalculation calculation(m);
        const auto across = PredictDiagonal(m, CheckDiagonal::TopLeftToBottomRight);
        ASSERT_TRUE(std::holds_alternative<double>(across));
        // Half a centimetre of tolerance allows for the rounding in RoundedDiagonal.
        EXPECT_NEAR(std::get<double>(across), calculation.RoundedDiagonal(), 0.005);

        const auto corners = corners::ChooseCorners(m, calculation.Angle(), tables).exact;
        ASSERT_TRUE(corners.has_value());
        const auto other = PredictDiagonal(m, CheckDiagonal::BottomLeftToTopRight);
        ASSERT_TRUE(std::holds_alternative<double>(other));
        // The diagonal's length is the hypotenuse of the exact top-right corner's coordinates, so
        // that corner is measured from the origin.
        EXPECT_NEAR(std::get<double>(other), std::hypot(corners->TopRight.X, corners->TopRight.Y),
                    1e-9);
    }
}

// The worked example checked with 28.30 m across from top left to bottom
// right. Prediction: 28.2800 ± 0.03080 m, of which the tape's shared error
// gives 0.006927 m (see the propagation's worked example). The check, 29 started metres:
// independent 0.010006 m, shared 0.0004·29/√3 = 0.006697 m, read off the
// same tape, so the shared parts nearly cancel: 0.006697 − 0.006927 = −0.00023.
// u² = (9.489e-4 − 0.006927²) + 0.010006² + 0.00023² = 0.0010010, u = 0.03164 m.
// The difference 0.02 m lies within 2u: it fits.
TEST(CompareCheck, WorkedExampleByHand)
{
    const CheckComparison c = Compared(startValues, CheckDiagonal::TopLeftToBottomRight, 28.30);
    EXPECT_NEAR(c.predicted.value, 28.2800, 1e-4);
    EXPECT_NEAR(c.predicted.uncertainty, 0.03080, 1e-5);
    EXPECT_NEAR(c.difference, 0.02, 1e-4);
    EXPECT_NEAR(c.combinedUncertainty, 0.03164, 1e-5);
    EXPECT_EQ(c.verdict, CheckVerdict::Fits);
}

TEST(CompareCheck, FitsWithinTwiceTheCombinedUncertaintyAndNotBeyond)
{
    for (CheckDiagonal diagonal :
         {CheckDiagonal::TopLeftToBottomRight, CheckDiagonal::BottomLeftToTopRight})
        for (const geometry::Measurements& m : {startValues, asymmetric}) {
            // A check equal to the prediction must give no difference and fit. Its combined
            // uncertainty u then scales the offsets below.
            const CheckComparison exact =
                Compared(m, diagonal, std::get<double>(PredictDiagonal(m, diagonal)));
            EXPECT_NEAR(exact.difference, 0.0, 1e-12);
            EXPECT_EQ(exact.verdict, CheckVerdict::Fits);
            const double u = exact.combinedUncertainty;
            struct Case {
                double offset;
                CheckVerdict verdict;
            };
            // The offsets 1.95u and 2.05u straddle the limit of 2u on both sides, and a whole
            // metre lies far beyond it for these sets.
            for (const Case& c :
                 {Case{1.95 * u, CheckVerdict::Fits}, Case{-1.95 * u, CheckVerdict::Fits},
                  Case{2.05 * u, CheckVerdict::DoesNotFit},
                  Case{-2.05 * u, CheckVerdict::DoesNotFit}, Case{1.0, CheckVerdict::DoesNotFit}}) {
                const CheckComparison compared =
                    Compared(m, diagonal, exact.predicted.value + c.offset);
                // The difference is measured minus predicted, so it keeps the offset's sign.
                EXPECT_NEAR(compared.difference, c.offset, 1e-9);
                EXPECT_EQ(compared.verdict, c.verdict) << c.offset;
            }
        }
}

TEST(CompareCheck, TheOtherDiagonalSeesEveryReadingAndCarriesTheirUncertainty)
{
    const CheckComparison c = Compared(asymmetric, CheckDiagonal::BottomLeftToTopRight, 30.0);
    // Not the across diagonal's uncertainty: the top and right sides count too.
    const CheckComparison across = Compared(asymmetric, CheckDiagonal::TopLeftToBottomRight, 27.0);
    // The other diagonal's prediction must carry an uncertainty of its own, different from the
    // across one's. Adding the check's own uncertainty must make the combined figure exceed the
    // prediction's alone.
    EXPECT_GT(c.predicted.uncertainty, 0.01);
    EXPECT_NE(c.predicted.uncertainty, across.predicted.uncertainty);
    EXPECT_GT(c.combinedUncertainty, c.predicted.uncertainty);
}

TEST(CompareCheck, GivesTheReasonForASetWithoutPrediction)
{
    // A cross piece of 25 is too long for partial lengths of 10 and 10, so no prediction exists.
    const auto impossible = CompareCheck(Plot(20, 20, 20, 20, 10, 10, 25), unknownTape,
                                         CheckDiagonal::BottomLeftToTopRight, 28.0);
    ASSERT_TRUE(std::holds_alternative<SetProblem>(impossible));
    EXPECT_EQ(std::get<SetProblem>(impossible).reason, ProblemReason::CrossPieceTooLong);
    // The corner triangle 3, 4, 5 is sound here, yet the set fails on its upper triangle.
    const auto flat = CompareCheck(Plot(3, 2, 3, 4, 3, 4, 5), unknownTape,
                                   CheckDiagonal::TopLeftToBottomRight, 5.0);
    ASSERT_TRUE(std::holds_alternative<SetProblem>(flat));
    EXPECT_EQ(std::get<SetProblem>(flat).reason, ProblemReason::FlatUpperTriangle);
}

} // namespace
} // namespace accuracy
