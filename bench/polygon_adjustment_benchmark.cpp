// A polygon set solved as the polygon window solves it after each keystroke
// (its problems, whether the lengths fix it, the start shape, the
// adjustment with its tests and the suspect, how firmly it is held), beside
// one sparse factorization and solve of the same normal equations.
#include "polygon_adjustment/polygon_network.h"
#include "polygon_adjustment/solve_polygon.h"
#include "sparse_solve_floor.h"
#include "support/sample_networks.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>

namespace {

const accuracy::TapeModel tape;

// The adjustment benchmark's ring plot as a polygon set: a zigzag ring of
// corners with sides of about 10 m, taped with a tape's errors (fixed seed)
// along the sides and across to the second and third corner on; and a tie
// from A to every fourth corner, which keeps the triangles built one after
// the other around the ring from drifting apart where it closes.
polygon::PolygonSet RingPlot(int corners, int lengths)
{
    const int tiesFromA = (corners - 2) / 4;
    const ::RingPlot ring = MakeRingPlot(corners, lengths - tiesFromA, 24);
    polygon::PolygonSet set;
    for (int i = 0; i < corners; ++i)
        set.corners.push_back("E" + std::to_string(i + 1));
    for (const adjustment::DistanceObservation& observation : ring.network.Observations())
        set.lengths.push_back(
            {observation.first.index, observation.second.index, observation.observed});
    std::mt19937 random(4);
    std::normal_distribution<double> normal;
    for (int tie = 1; tie <= tiesFromA; ++tie) {
        const adjustment::Position& a = ring.truth.front();
        const adjustment::Position& b = ring.truth[static_cast<std::size_t>(4 * tie)];
        const double exact = std::hypot(a.x - b.x, a.y - b.y);
        set.lengths.push_back({0, static_cast<std::size_t>(4 * tie),
                               exact + tape.UncertaintyOf(exact).Combined() * normal(random)});
    }
    return set;
}

polygon::PolygonSet ThirtyCorners()
{
    return RingPlot(30, 80);
}

polygon::PolygonSet TwoHundredCorners()
{
    return RingPlot(200, 600);
}

void SolvePolygon(benchmark::State& state, polygon::PolygonSet (*make)())
{
    const polygon::PolygonSet set = make();
    const polygon_adjustment::PolygonOutcome outcome = polygon_adjustment::SolvePolygon(set, tape);
    if (!outcome.solution || !outcome.solution->global) {
        state.SkipWithError("the plot is not solved, or not tested");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(polygon_adjustment::SolvePolygon(set, tape));
    state.counters["lengths"] = static_cast<double>(set.lengths.size());
}

void SparseSolveFloor(benchmark::State& state, polygon::PolygonSet (*make)())
{
    const polygon::PolygonSet set = make();
    const polygon::StartValues start = polygon::FindStartValues(set);
    if (!start.shape) {
        state.SkipWithError("no start values");
        return;
    }
    const polygon_adjustment::PolygonNetwork network(set, start.shape->positions, tape);
    MeasureSparseSolveFloor(state, network.Network());
}

BENCHMARK_CAPTURE(SolvePolygon, 30_corners_80_lengths, ThirtyCorners)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SparseSolveFloor, 30_corners_80_lengths, ThirtyCorners)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolvePolygon, 200_corners_600_lengths, TwoHundredCorners)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SparseSolveFloor, 200_corners_600_lengths, TwoHundredCorners)
    ->Unit(benchmark::kMillisecond);

} // namespace
