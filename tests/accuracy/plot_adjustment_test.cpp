#include "accuracy/accuracy_report.h"
#include "accuracy/check_diagonal.h"
#include "accuracy/tested_plot.h"

#include "accuracy_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>

namespace accuracy {
namespace {

struct NoRedundancyCase {
    std::string name;
    geometry::Measurements readings;
    TapeModel tape;
};

void PrintTo(const NoRedundancyCase& c, std::ostream* os)
{
    *os << c.name;
}

class SevenReadingsAlone : public testing::TestWithParam<NoRedundancyCase> {};

void ExpectSame(const Estimate& adjusted, const Estimate& propagated, const char* figure)
{
    SCOPED_TRACE(figure);
    EXPECT_NEAR(adjusted.value, propagated.value, 1e-9 * std::fabs(propagated.value));
    EXPECT_NEAR(adjusted.uncertainty, propagated.uncertainty, 1e-6 * propagated.uncertainty);
}

// Without redundancy the adjustment only solves the seven readings for the
// plot: it must give what the first-order propagation through the
// calculation's own steps gives, and check nothing.
TEST_P(SevenReadingsAlone, GiveTheFiguresOfThePropagation)
{
    const AccuracyRequest request{GetParam().readings, GetParam().tape, {}, {}, {}, {}};
    const AccuracyReport report = AssessAccuracy(request);
    ASSERT_TRUE(report.adjusted.has_value());
    const PropagatedFigures propagated = Propagated(request.readings, request.tape);
    const PlotAdjustment& adjusted = *report.adjusted;
    ExpectSame(adjusted.area, propagated.area, "area");
    ExpectSame(adjusted.angleDegrees, propagated.angleDegrees, "angle");
    ExpectSame(adjusted.Length(CheckDiagonal::TopLeftToBottomRight), propagated.diagonal,
               "diagonal");
    const double other =
        std::get<double>(PredictDiagonal(request.readings, CheckDiagonal::BottomLeftToTopRight));
    EXPECT_NEAR(adjusted.Length(CheckDiagonal::BottomLeftToTopRight).value, other, 1e-9 * other);
    for (geometry::Reading reading : geometry::allReadings) {
        const double read = geometry::LengthOf(request.readings, reading);
        EXPECT_NEAR(adjusted.Length(reading).value, read, 1e-9 * read);
        EXPECT_NEAR(adjusted.Length(reading).uncertainty,
                    request.tape.UncertaintyOf(read).Combined(), 1e-6 * read);
    }
    EXPECT_EQ(adjusted.redundancy, 0);
    EXPECT_FALSE(adjusted.global.has_value());
    ASSERT_EQ(adjusted.observations.size(), 7u);
    for (const TestedObservation& o : adjusted.observations) {
        EXPECT_LT(o.redundancyNumber, 0.001);
        EXPECT_FALSE(o.check.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plots, SevenReadingsAlone,
    testing::Values(
        NoRedundancyCase{"worked_example", startValues, unknownTape},
        NoRedundancyCase{"asymmetric", asymmetric, unknownTape},
        NoRedundancyCase{"garden_class_one", Plot(28.45, 22.35, 19.70, 24.15, 5, 4, 6.30),
                         TapeModel{TapeClass::I, 0.005}},
        NoRedundancyCase{"obtuse_corner", Plot(15, 31, 40, 33, 6, 7, 11.5), unknownTape},
        NoRedundancyCase{"long_and_narrow", Plot(120, 118, 9.5, 10.2, 8, 6, 9.9),
                         TapeModel{TapeClass::II, 0.02}}),
    [](const testing::TestParamInfo<NoRedundancyCase>& row) { return row.param.name; });

// An impossible set keeps today's reason, whatever else was taped.
TEST(AssessAccuracy, KeepsTheReasonOfAnImpossibleSetWithChecksAndRepeats)
{
    const geometry::Measurements impossible = Plot(20, 20, 20, 20, 10, 10, 25);
    AccuracyRequest request{impossible, unknownTape, 28.3, 28.3, {}, {}};
    request.repeats.push_back({geometry::Reading::CrossPiece, 14.1});
    const AccuracyReport report = AssessAccuracy(request);
    ASSERT_TRUE(report.problem.has_value());
    EXPECT_EQ(report.problem->reason, FindCalculationProblem(impossible)->reason);
    EXPECT_FALSE(report.adjusted.has_value());
    EXPECT_FALSE(report.misreadings.has_value());
}

// A repeat that agrees with its reading adds redundancy: the figures come
// from the adjustment, the lengths fit, and the repeated reading is checked
// by its repeat alone (both share the one difference).
TEST(AssessAccuracy, ARepeatThatAgreesFitsAndChecksItsReading)
{
    AccuracyRequest request{asymmetric, unknownTape, {}, {}, {}, {}};
    request.repeats.push_back({geometry::Reading::Top, 23.99});
    const AccuracyReport report = AssessAccuracy(request);
    ASSERT_TRUE(report.adjusted.has_value());
    const PlotAdjustment& adjusted = *report.adjusted;
    EXPECT_EQ(adjusted.redundancy, 1);
    ASSERT_TRUE(adjusted.global.has_value());
    EXPECT_TRUE(adjusted.global->Passes());
    // The mean of two equally uncertain readings (both round up to 24 m).
    EXPECT_NEAR(adjusted.Length(geometry::Reading::Top).value, 23.995, 1e-6);
    ASSERT_EQ(adjusted.observations.size(), 8u);
    EXPECT_EQ(adjusted.observations[2].taped.taping, 1);
    EXPECT_EQ(adjusted.observations[7].taped.taping, 2);
    EXPECT_FALSE(adjusted.observations[0].taped.taping.has_value());
    for (std::size_t i : {std::size_t{2}, std::size_t{7}}) {
        ASSERT_TRUE(adjusted.observations[i].check.has_value());
        EXPECT_NEAR(adjusted.observations[i].redundancyNumber, 0.5, 0.01);
    }
    ASSERT_TRUE(report.misreadings.has_value());
    ASSERT_EQ(report.misreadings->rounds.size(), 1u);
    EXPECT_EQ(report.misreadings->rounds[0].verdict, FinderVerdict::Consistent);
}

// A check diagonal of 60 m on a garden whose sides are under 30 m: no plot
// fits, and the iteration still moves after its last round. The report says
// so and shows no adjusted figure, but keeps the seven readings' own.
TEST(AssessAccuracy, SaysWhenTheAdjustmentDoesNotConverge)
{
    const AccuracyRequest request{Plot(28.45, 22.35, 19.70, 24.15, 5, 4, 6.30), unknownTape,
                                  60.0, {}, {}, {}};
    const AccuracyReport report = AssessAccuracy(request);
    EXPECT_EQ(report.adjustmentFailure, adjustment::AdjustmentFailure::NotConverged);
    EXPECT_FALSE(report.adjusted.has_value());
    EXPECT_FALSE(report.misreadings.has_value());
    EXPECT_TRUE(report.figures.has_value());
}

// Readings drawn as the tape model says they scatter (one shared error of
// the tape, an independent one for each reading), the garden with both
// diagonals and two repeats: the adjusted area scatters as its uncertainty
// says, and the global test passes honest readings 95 % of the time.
TEST(AssessAccuracy, AdjustedAreaScattersAsItsUncertaintySays)
{
    const geometry::Measurements garden = Plot(28.45, 22.35, 19.70, 24.15, 5, 4, 6.30);
    std::vector<TapedLength> lengths(allTapedLengths.begin(), allTapedLengths.end());
    lengths.push_back(geometry::Reading::Right);
    lengths.push_back(geometry::Reading::CrossPiece);
    std::vector<double> truth;
    for (TapedLength length : lengths) {
        if (const auto* reading = std::get_if<geometry::Reading>(&length))
            truth.push_back(geometry::LengthOf(garden, *reading));
        else
            truth.push_back(std::get<double>(PredictDiagonal(garden, std::get<CheckDiagonal>(length))));
    }
    const double trueArea = Propagated(garden, unknownTape).area.value;

    std::mt19937 random(2201);
    std::normal_distribution<double> standard;
    constexpr int samples = 2000;
    double sumOfSquares = 0.0;
    double uncertainty = 0.0;
    int passed = 0;
    for (int sample = 0; sample < samples; ++sample) {
        const double shared = standard(random);
        std::vector<double> read;
        for (double length : truth) {
            const ReadingUncertainty u = unknownTape.UncertaintyOf(length);
            read.push_back(length + u.independent * standard(random) + u.shared * shared);
        }
        AccuracyRequest request{garden, unknownTape, read[7], read[8], {}, {}};
        for (std::size_t i = 0; i < 7; ++i)
            request.readings = geometry::WithLength(request.readings, geometry::allReadings[i], read[i]);
        request.repeats = {{lengths[9], read[9]}, {lengths[10], read[10]}};
        const TestedPlot tested = AdjustAndTest(request);
        ASSERT_TRUE(tested.adjusted.has_value());
        const double error = tested.adjusted->area.value - trueArea;
        sumOfSquares += error * error;
        uncertainty = tested.adjusted->area.uncertainty;
        passed += tested.adjusted->global->Passes() ? 1 : 0;
    }
    // 2000 samples: the spread to about 1.6 %, the share that passes to
    // about 0.5 %; both bounds three times that.
    EXPECT_NEAR(std::sqrt(sumOfSquares / samples), uncertainty, 0.05 * uncertainty);
    EXPECT_NEAR(static_cast<double>(passed) / samples, 0.95, 0.015);
}

} // namespace
} // namespace accuracy
