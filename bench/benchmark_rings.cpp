/*
 * Builds each benchmark ring's plot from its corner count and registers one benchmark per ring,
 * timed in that ring's unit.
 */
#include "benchmark_rings.h"

RingPlot MakeBenchmarkRing(const BenchmarkRing& ring, int ringLengths)
{
    return MakeRingPlot(ring.corners, ringLengths, 24);
}

bool RegisterOnRings(const std::string& name,
                     void (*measure)(benchmark::State&, const BenchmarkRing&))
{
    for (const BenchmarkRing& ring : benchmarkRings)
        benchmark::RegisterBenchmark((name + "/" + ring.name).c_str(), measure, ring)
            ->Unit(ring.unit);
    return true;
}
