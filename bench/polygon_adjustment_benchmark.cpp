// A polygon set solved as the polygon window solves it after each keystroke
// (its problems, whether the lengths fix it, the start shape, the
// adjustment with its tests and the suspect, how firmly it is held), beside
// one sparse factorization and solve of the same normal equations.
#include "benchmark_rings.h"
#include "numbered_corners.h"
#include "polygon_adjustment/check_length.h"
#include "polygon_adjustment/polygon_network.h"
#include "polygon_adjustment/solve_polygon.h"
#include "sparse_solve_floor.h"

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
polygon::PolygonSet RingSet(const BenchmarkRing& size)
{
    const int corners = size.corners;
    const int tiesFromA = (corners - 2) / 4;
    const RingPlot ring = MakeBenchmarkRing(size, size.lengths - tiesFromA);
    polygon::PolygonSet set;
    set.corners = NumberedCorners(static_cast<std::size_t>(corners));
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

void SolvePolygon(benchmark::State& state, const BenchmarkRing& ring)
{
    const polygon::PolygonSet set = RingSet(ring);
    const polygon_adjustment::PolygonOutcome outcome = polygon_adjustment::SolvePolygon(set, tape);
    if (!outcome.solution || !outcome.solution->global) {
        state.SkipWithError("the plot is not solved, or not tested");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(polygon_adjustment::SolvePolygon(set, tape));
    state.counters["lengths"] = static_cast<double>(set.lengths.size());
}

void SparseSolveFloor(benchmark::State& state, const BenchmarkRing& ring)
{
    const polygon::PolygonSet set = RingSet(ring);
    const polygon::StartValues start = polygon::FindStartValues(set);
    if (!start.shape) {
        state.SkipWithError("no start values");
        return;
    }
    const polygon_adjustment::PolygonNetwork network(set, start.shape->positions, tape);
    MeasureSparseSolveFloor(state, network.Network());
}

// The ring as a strip of triangles with nothing to spare (2n − 3 lengths:
// every side but the last, every length to the next-but-one corner that
// does not wrap around), so that the window looks for the length that would
// check the most readings.
polygon::PolygonSet StripWithoutRedundancy(const BenchmarkRing& size)
{
    const RingPlot ring = MakeBenchmarkRing(size, 2 * size.corners);
    const auto corners = static_cast<std::size_t>(size.corners);
    polygon::PolygonSet set;
    set.corners = NumberedCorners(corners);
    for (const adjustment::DistanceObservation& observation : ring.network.Observations())
        if (observation.first.index < observation.second.index)
            set.lengths.push_back(
                {observation.first.index, observation.second.index, observation.observed});
    return set;
}

// The candidates for a check length, which the window may work out after
// showing the figures; within a second for 200 corners.
void CheckLength(benchmark::State& state, const BenchmarkRing& ring)
{
    const polygon::PolygonSet set = StripWithoutRedundancy(ring);
    const polygon_adjustment::PolygonOutcome outcome = polygon_adjustment::SolvePolygon(set, tape);
    if (!outcome.solution || outcome.solution->redundancy != 0 ||
        set.lengths.size() != 2 * set.corners.size() - 3 || !outcome.solution->checkLength) {
        state.SkipWithError("the strip is not solved without redundancy, or has no check length");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(
            polygon_adjustment::CheckLength(set, outcome.solution->positions, tape));
    state.counters["lengths"] = static_cast<double>(set.lengths.size());
}

const bool registered = RegisterOnRings("SolvePolygon", SolvePolygon) &&
                        RegisterOnRings("SparseSolveFloor", SparseSolveFloor);

bool RegisterCheckLength()
{
    for (const BenchmarkRing& ring : benchmarkRings)
        benchmark::RegisterBenchmark(
            ("CheckLength/" + std::to_string(ring.corners) + "_corners_strip").c_str(), CheckLength,
            ring)
            ->Unit(benchmark::kMillisecond);
    return true;
}

const bool checkLengthRegistered = RegisterCheckLength();

} // namespace
