#include "adjustment/adjust_network.h"
#include "benchmark_rings.h"
#include "sparse_solve_floor.h"
#include "support/sample_networks.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

using adjustment::AdjustedNetwork;
using adjustment::Network;
using adjustment::NodeId;

struct Case {
    Network network;
    std::vector<NodeId> corners;
    // The true area, which the adjusted one must come near for the
    // benchmark to measure a working adjustment.
    double trueArea = 0.0;
};

// The garden with every reading a user may take: the seven, both
// diagonals, each of those nine twice, the left and bottom sides a third
// time; twenty readings with a tape's errors. The adjustment starts from
// the plot that the first seven readings give, as the window will.
Case FourSidedPlot()
{
    const PlotShape garden = Garden();
    std::vector<PlotLength> lengths =
        SevenReadingsAnd({PlotLength::Diagonal, PlotLength::OtherDiagonal});
    const std::vector<PlotLength> once = lengths;
    lengths.insert(lengths.end(), once.begin(), once.end());
    lengths.push_back(PlotLength::Left);
    lengths.push_back(PlotLength::Bottom);
    std::vector<double> trueLengths;
    for (PlotLength length : lengths)
        trueLengths.push_back(garden.TrueLength(length));
    std::mt19937 random(22);
    const std::vector<double> errors = DrawTapeErrors(trueLengths, random);
    std::vector<double> read(7);
    for (std::size_t i = 0; i < 7; ++i)
        read[i] = trueLengths[i] + errors[i];
    // In the order of `sevenReadings`: left, right, top, bottom, the partial
    // lengths on the left and the bottom, the cross piece.
    const PlotShape start =
        ShapeFromReadings(read[0], read[1], read[2], read[3], read[4], read[5], read[6]);
    const ::FourSidedPlot plot = MakeFourSidedPlot(garden, lengths, errors, start);
    Network exact = MakeFourSidedPlot(garden, lengths).network;
    const auto trueArea = std::get<AdjustedNetwork>(adjustment::AdjustNetwork(exact))
                              .Area(plot.Corners())
                              .value;
    return {plot.network, plot.Corners(), trueArea};
}

Case Ring(const BenchmarkRing& size)
{
    const RingPlot ring = MakeBenchmarkRing(size, size.lengths);
    return {ring.network, ring.corners, adjustment::PolygonArea(ring.truth, ring.corners).value};
}

// Adjusted, every observation tested, and the area with its uncertainty:
// what the window shows after each keystroke.
void AdjustAndTest(benchmark::State& state, const Case& c)
{
    const adjustment::AdjustmentOutcome outcome = adjustment::AdjustNetwork(c.network);
    const auto* adjusted = std::get_if<AdjustedNetwork>(&outcome);
    if (!adjusted) {
        state.SkipWithError("the adjustment does not converge");
        return;
    }
    const adjustment::Estimate area = adjusted->Area(c.corners);
    if (!(std::abs(area.value - c.trueArea) < 5.0 * area.standardUncertainty))
        state.SkipWithError("the adjusted area is far from the true one");
    for (auto _ : state) {
        const adjustment::AdjustmentOutcome result = adjustment::AdjustNetwork(c.network);
        benchmark::DoNotOptimize(std::get<AdjustedNetwork>(result).Area(c.corners));
    }
    state.counters["observations"] = static_cast<double>(c.network.Observations().size());
    state.counters["rounds"] = adjusted->Iterations();
}

void AdjustFourSidedPlot(benchmark::State& state)
{
    AdjustAndTest(state, FourSidedPlot());
}

void FourSidedPlotFloor(benchmark::State& state)
{
    MeasureSparseSolveFloor(state, FourSidedPlot().network);
}

void AdjustRing(benchmark::State& state, const BenchmarkRing& ring)
{
    AdjustAndTest(state, Ring(ring));
}

void RingFloor(benchmark::State& state, const BenchmarkRing& ring)
{
    MeasureSparseSolveFloor(state, Ring(ring).network);
}

BENCHMARK(AdjustFourSidedPlot)->Name("AdjustAndTest/four_sided_plot_20_readings");
BENCHMARK(FourSidedPlotFloor)->Name("SparseSolveFloor/four_sided_plot_20_readings");
const bool ringsRegistered =
    RegisterOnRings("AdjustAndTest", AdjustRing) && RegisterOnRings("SparseSolveFloor", RingFloor);

} // namespace
