#include "adjustment/adjust_network.h"

#include "adjusted_or_fail.h"
#include "support/sample_networks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace adjustment {
namespace {

// The garden taped with both diagonals, again and again, each time with a
// tape's errors drawn afresh: one shared length error for all nine readings
// and an independent one each. What the adjustment states must match what
// the samples show.
TEST(MonteCarlo, AdjustedGardenKeepsItsPromises)
{
    constexpr int samples = 3000;
    const PlotShape garden = Garden();
    const std::vector<PlotLength> lengths =
        SevenReadingsAnd({PlotLength::Diagonal, PlotLength::OtherDiagonal});
    std::vector<double> trueLengths;
    for (PlotLength length : lengths)
        trueLengths.push_back(garden.TrueLength(length));
    const FourSidedPlot exact = MakeFourSidedPlot(garden, lengths);
    const double trueArea = AdjustedOrFail(AdjustNetwork(exact.network)).Area(exact.Corners()).value;

    std::mt19937 random(20261217);
    double areaSum = 0.0;
    double areaSquares = 0.0;
    double statedVariances = 0.0;
    int passes = 0;
    std::vector<double> wSquares(lengths.size(), 0.0);
    for (int sample = 0; sample < samples; ++sample) {
        const FourSidedPlot plot =
            MakeFourSidedPlot(garden, lengths, DrawTapeErrors(trueLengths, random));
        const AdjustmentOutcome outcome = AdjustNetwork(plot.network);
        const AdjustedNetwork& adjusted = AdjustedOrFail(outcome);
        const Estimate area = adjusted.Area(plot.Corners());
        areaSum += area.value - trueArea;
        areaSquares += (area.value - trueArea) * (area.value - trueArea);
        statedVariances += area.standardUncertainty * area.standardUncertainty;
        passes += adjusted.Global()->Passes() ? 1 : 0;
        for (std::size_t i = 0; i < lengths.size(); ++i)
            wSquares[i] += adjusted.Observations()[i].test->w * adjusted.Observations()[i].test->w;
    }

    // The sample's standard deviation scatters by about 1/√(2·3000) = 1,3 %
    // around the true one: 5 % is almost four times that.
    const double sampledSpread = std::sqrt(areaSquares / samples);
    const double statedUncertainty = std::sqrt(statedVariances / samples);
    EXPECT_NEAR(sampledSpread, statedUncertainty, 0.05 * statedUncertainty);
    // No bias: the mean error within 4 standard errors of zero.
    EXPECT_NEAR(areaSum / samples, 0.0, 4.0 * statedUncertainty / std::sqrt(samples));

    // Honest readings pass the global test 95 % of the time; the count of
    // passes is binomial, its rate scattering by √(0,95·0,05/3000) = 0,40 %:
    // allowed are 3,5 of those, 1,4 %.
    const double binomialSpread = std::sqrt(0.95 * 0.05 / samples);
    EXPECT_NEAR(static_cast<double>(passes) / samples, 0.95, 3.5 * binomialSpread);

    // Each w-test is standard normal under honest readings: its mean square
    // is 1, scattering by √(2/3000) = 2,6 %.
    for (std::size_t i = 0; i < lengths.size(); ++i)
        EXPECT_NEAR(wSquares[i] / samples, 1.0, 3.5 * std::sqrt(2.0 / samples))
            << "observation " << i;
}

} // namespace
} // namespace adjustment
