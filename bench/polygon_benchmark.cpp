// A plot of 200 corners taped with about 600 lengths, as the polygon window
// works it out while the user types: whether the lengths fix it, the start
// values, and how firmly they hold it.
#include "numbered_corners.h"
#include "polygon/rigidity.h"
#include "polygon/start_values.h"
#include "polygon/stiffness.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr std::size_t cornerCount = 200;

// An oval garden with a wavy edge: the sides, a diagonal from A to every
// corner, every other corner tied to the one before its neighbour, and the
// first hundred sides taped twice: 596 lengths.
polygon::PolygonSet LargePlot()
{
    std::vector<polygon::Point> corners;
    for (std::size_t i = 0; i < cornerCount; ++i) {
        const double angle = 2.0 * std::numbers::pi * static_cast<double>(i) / cornerCount;
        const double wave = 1.0 + 0.02 * std::sin(7.0 * angle);
        corners.push_back({60.0 * wave * std::cos(angle), 40.0 * wave * std::sin(angle)});
    }
    polygon::PolygonSet set;
    set.corners = NumberedCorners(cornerCount);
    const auto measure = [&](std::size_t a, std::size_t b) {
        set.lengths.push_back(
            {a, b, std::hypot(corners[a].x - corners[b].x, corners[a].y - corners[b].y)});
    };
    for (std::size_t i = 0; i < cornerCount; ++i)
        measure(i, (i + 1) % cornerCount);
    for (std::size_t i = 2; i + 1 < cornerCount; ++i)
        measure(0, i);
    for (std::size_t i = 2; i < cornerCount; i += 2)
        measure(i - 2, i);
    for (std::size_t i = 0; i < 100; ++i)
        measure(i, i + 1);
    return set;
}

void AssessRigidity(benchmark::State& state)
{
    const polygon::PolygonSet set = LargePlot();
    if (!polygon::AssessRigidity(set).IsFixed())
        state.SkipWithError("the plot is not fixed");
    for (auto _ : state)
        benchmark::DoNotOptimize(polygon::AssessRigidity(set));
    state.counters["lengths"] = static_cast<double>(set.lengths.size());
}

void FindStartValues(benchmark::State& state)
{
    const polygon::PolygonSet set = LargePlot();
    const polygon::StartValues values = polygon::FindStartValues(set);
    if (!values.shape || !values.shape->placedByStress.empty())
        state.SkipWithError("the plot is not built from triangles");
    for (auto _ : state)
        benchmark::DoNotOptimize(polygon::FindStartValues(set));
}

void Stiffness(benchmark::State& state)
{
    const polygon::PolygonSet set = LargePlot();
    const polygon::StartValues values = polygon::FindStartValues(set);
    if (!values.shape) {
        state.SkipWithError("no start values");
        return;
    }
    // Its thin triangles along the wavy edge leave it nearly flexible, which
    // is what the figure is for; it must not be flexible.
    if (!(polygon::StiffnessAt(set, values.shape->positions) > 0.0))
        state.SkipWithError("the plot counts as flexible");
    for (auto _ : state)
        benchmark::DoNotOptimize(polygon::StiffnessAt(set, values.shape->positions));
}

} // namespace

BENCHMARK(AssessRigidity)->Unit(benchmark::kMillisecond);
BENCHMARK(FindStartValues)->Unit(benchmark::kMillisecond);
BENCHMARK(Stiffness)->Unit(benchmark::kMillisecond);
