#include "accuracy/check_diagonal.h"
#include "accuracy/tested_plot.h"
#include "accuracy/uncertainty_propagation.h"
#include "support/sample_networks.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using accuracy::AccuracyRequest;
using accuracy::CheckDiagonal;
using accuracy::TapedLength;
using geometry::Reading;

const geometry::Measurements garden{28.45, 22.35, 19.70, 24.15, 5.0, 4.0, 6.30};

double TrueLength(TapedLength length)
{
    if (const auto* reading = std::get_if<Reading>(&length))
        return geometry::LengthOf(garden, *reading);
    return std::get<double>(accuracy::PredictDiagonal(garden, std::get<CheckDiagonal>(length)));
}

// The garden with every reading a careful user takes: the seven, both
// diagonals, each of those nine twice and the left and bottom sides a third
// time, twenty readings with a tape's errors; `misread` adds a metre to the
// right side's first reading.
AccuracyRequest Garden(bool misread)
{
    std::vector<TapedLength> lengths(accuracy::allTapedLengths.begin(),
                                     accuracy::allTapedLengths.end());
    lengths.insert(lengths.end(), accuracy::allTapedLengths.begin(),
                   accuracy::allTapedLengths.end());
    lengths.push_back(Reading::Left);
    lengths.push_back(Reading::Bottom);
    std::vector<double> trueLengths;
    for (TapedLength length : lengths)
        trueLengths.push_back(TrueLength(length));
    std::mt19937 random(22);
    const std::vector<double> errors = DrawTapeErrors(trueLengths, random);

    AccuracyRequest request{garden, accuracy::TapeModel{}, {}, {}, {}, {}};
    for (std::size_t i = 0; i < 7; ++i)
        request.readings = geometry::WithLength(request.readings, geometry::allReadings[i],
                                                trueLengths[i] + errors[i]);
    request.checkTopLeftToBottomRight = trueLengths[7] + errors[7];
    request.checkBottomLeftToTopRight = trueLengths[8] + errors[8];
    for (std::size_t i = 9; i < lengths.size(); ++i)
        request.repeats.push_back({lengths[i], trueLengths[i] + errors[i]});
    if (misread)
        request.readings.right -= 1.0;
    return request;
}

// What the window computes after each keystroke beside the seven readings'
// figures: the network built, adjusted, every length tested, the finder's
// rounds.
void AdjustAndTest(benchmark::State& state, bool misread)
{
    const AccuracyRequest request = Garden(misread);
    const accuracy::TestedPlot tested = accuracy::AdjustAndTest(request);
    if (!tested.adjusted || !tested.adjusted->global ||
        tested.adjusted->global->Passes() == misread) {
        state.SkipWithError("the adjustment does not see what the readings hold");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(accuracy::AdjustAndTest(request));
    state.counters["observations"] = static_cast<double>(tested.adjusted->observations.size());
}

// The first-order propagation of the same plot's seven readings, which the
// window showed before the adjustment.
void PropagationFloor(benchmark::State& state, bool misread)
{
    const AccuracyRequest request = Garden(misread);
    for (auto _ : state)
        benchmark::DoNotOptimize(accuracy::PropagateUncertainty(request.readings, request.tape));
}

BENCHMARK_CAPTURE(AdjustAndTest, garden_20_readings, false);
BENCHMARK_CAPTURE(PropagationFloor, garden_20_readings, false);
BENCHMARK_CAPTURE(AdjustAndTest, garden_20_readings_right_misread, true);
BENCHMARK_CAPTURE(PropagationFloor, garden_20_readings_right_misread, true);

} // namespace
