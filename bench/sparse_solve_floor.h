#pragma once

#include "adjustment/network.h"

#include <benchmark/benchmark.h>

// The floor of an adjustment: one sparse factorization and solve of its
// normal equations Aᵀ·D⁻¹·A with Eigen, at the approximate places.
void MeasureSparseSolveFloor(benchmark::State& state, const adjustment::Network& network);
