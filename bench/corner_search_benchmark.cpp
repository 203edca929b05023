#include "first_comparison_floor.h"

#include "corners/circle_samples.h"
#include "corners/corner_search.h"
#include "geometry/plot_calculation.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

using corners::CornerSearchResult;
using geometry::Measurements;

const geometry::WholeDegreeTables tables = geometry::MakeWholeDegreeTables();

struct Plot {
    Measurements sides;
    double angle;
    // Whether the search ends where it should: a benchmark of the wrong
    // plot, or of a search that went wrong, proves nothing.
    bool (*endsRight)(const CornerSearchResult&);
};

bool EndsOnTheTopCircleSampleAtZeroDegrees(const CornerSearchResult& search)
{
    const geometry::TPlanCorners& c = search.corners;
    return c.TopRight.Y == c.TopLeft.Y && search.tolerance == c.TopRight.X - c.BottomRight.X;
}

bool AcceptsNoPair(const CornerSearchResult& search)
{
    return search.corners.TopRight.X == corners::cornerNotFound.X &&
           search.corners.TopRight.Y == corners::cornerNotFound.Y &&
           search.tolerance == corners::startTolerance;
}

Plot StartValues()
{
    const Measurements start{20, 20, 20, 20, 10, 10, 14.14};
    return {start, geometry::PlotCalculation(start).Angle(), EndsOnTheTopCircleSampleAtZeroDegrees};
}

// Every right-circle sample lies on the bottom line: a garden-sized plot
// whose pairs all pass the gap tests and none is accepted.
Plot RightSideZero()
{
    return {{20, 0, 20, 20, 0, 0, 0}, std::numbers::pi / 2, AcceptsNoPair};
}

// No two samples come within 1000 m: every pair fails its first comparison.
Plot HundredsOfKilometres()
{
    return {{500e3, 550e3, 450e3, 600e3, 0, 0, 0}, 1.2, AcceptsNoPair};
}

void SearchCorners(benchmark::State& state, Plot (*plot)())
{
    const Plot p = plot();
    if (!p.endsRight(corners::SearchCorners(p.sides, p.angle, tables)))
        state.SkipWithError("the search ends on another corner");
    for (auto _ : state)
        benchmark::DoNotOptimize(corners::SearchCorners(p.sides, p.angle, tables));
}

// The samples the search makes, scanned with nothing but the first comparison.
void FirstComparisonFloor(benchmark::State& state, Plot (*plot)())
{
    const Plot p = plot();
    const geometry::TPlanCorners corners = corners::SearchCorners(p.sides, p.angle, tables).corners;
    const corners::CircleSamples top = corners::SampleCircle(corners.TopLeft, p.sides.top, tables);
    const corners::CircleSamples right =
        corners::SampleCircle(corners.BottomRight, p.sides.right, tables);
    for (auto _ : state)
        benchmark::DoNotOptimize(PairsWithinAcross(top.X, right.X, corners::startTolerance));
}

BENCHMARK_CAPTURE(SearchCorners, start_values, StartValues);
BENCHMARK_CAPTURE(FirstComparisonFloor, start_values, StartValues);
BENCHMARK_CAPTURE(SearchCorners, right_side_zero, RightSideZero);
BENCHMARK_CAPTURE(FirstComparisonFloor, right_side_zero, RightSideZero);
BENCHMARK_CAPTURE(SearchCorners, hundreds_of_kilometres, HundredsOfKilometres);
BENCHMARK_CAPTURE(FirstComparisonFloor, hundreds_of_kilometres, HundredsOfKilometres);

} // namespace
