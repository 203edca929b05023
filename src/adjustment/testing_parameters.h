#pragma once

namespace adjustment {

// Baarda's testing with one observation at a time: significance level
// α₀ = 0,1 % two-sided, so |w| above 3,29 rejects; power 80 %, which with
// that level makes the non-centrality δ₀ = 3,29 + 0,84 = 4,13.
inline constexpr double wTestSignificance = 0.001;
inline constexpr double wTestCriticalValue = 3.29;
inline constexpr double wTestPower = 0.80;
inline constexpr double nonCentrality = 4.13;

// The global test of the whole network: the quadratic form of the residuals
// against the χ² quantile at this level, with the redundancy as its degrees
// of freedom.
inline constexpr double globalTestLevel = 0.95;

// Below this redundancy number nothing else controls an observation: an
// error in it moves the solution and leaves no residual, so it has no w-test
// and no minimal detectable bias.
inline constexpr double smallestCheckedRedundancy = 0.001;

// From this correlation of two w-tests on, a wrong value in one of the two
// observations cannot be told from a wrong value in the other.
inline constexpr double inseparableCorrelation = 0.95;

} // namespace adjustment
