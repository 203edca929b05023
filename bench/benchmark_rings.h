#pragma once

#include "support/sample_networks.h"

#include <benchmark/benchmark.h>

#include <string>

// The plots of many corners that the adjustment and the polygon benchmarks
// both measure: zigzag rings (support/sample_networks.h) of 30 corners with
// 80 lengths and of 200 corners with 600, read with the same tape errors.
struct BenchmarkRing {
    const char* name; // the benchmarks' argument
    int corners = 0;
    int lengths = 0;
    benchmark::TimeUnit unit = benchmark::kMicrosecond;
};

inline constexpr BenchmarkRing benchmarkRings[] = {
    {"30_corners_80_lengths", 30, 80, benchmark::kMicrosecond},
    {"200_corners_600_lengths", 200, 600, benchmark::kMillisecond},
};

// The ring's plot with `ringLengths` of its lengths (the ring's own count
// or fewer, where a benchmark adds lengths of its own), always from the same
// seed.
RingPlot MakeBenchmarkRing(const BenchmarkRing& ring, int ringLengths);

// Registers "<name>/<ring>" for every ring, measured by `measure`; returns
// true, for a static initializer.
bool RegisterOnRings(const std::string& name,
                     void (*measure)(benchmark::State&, const BenchmarkRing&));
