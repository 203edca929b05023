#pragma once

#include <optional>

namespace adjustment {

// Whether the residuals of a network are as small as its stochastic model
// promises: T = êᵀ·Qy⁻¹·ê against the χ² quantile at globalTestLevel with
// the redundancy as degrees of freedom. T/redundancy is σ̂₀², the a-posteriori
// variance factor (1 expected).
struct GlobalTest {
    double quadraticForm = 0.0; // T
    int redundancy = 0;
    double criticalValue = 0.0; // the χ² quantile

    double VarianceFactor() const { return quadraticForm / redundancy; } // σ̂₀²
    bool Passes() const { return quadraticForm <= criticalValue; }
};

// Empty without redundancy: nothing to test.
std::optional<GlobalTest> TestGlobally(double quadraticForm, int redundancy);

// The χ² distribution's quantile at `probability` for `degreesOfFreedom`.
double ChiSquaredQuantile(double probability, int degreesOfFreedom);

} // namespace adjustment
