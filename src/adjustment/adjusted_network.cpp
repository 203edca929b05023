/*
 * Derives the adjusted network's figures from the places and linearization the iteration ended
 * with. The residuals come from the adjusted places. Their weighted form gives the global test,
 * together with the redundancy, and each checked observation's w-test from its reliability. Later
 * queries of distance, area, angle, w-test correlations and bias effects evaluate functions built
 * at the stored adjusted places through the stored linearization.
 */
#include "adjustment/adjusted_network.h"

#include "adjustment/testing_parameters.h"

#include <cmath>
#include <utility>

namespace adjustment {

bool ObservationTest::Rejects() const
{
    // The comparison is strict, so a w equal to the critical value passes.
    return std::abs(w) > wTestCriticalValue;
}

AdjustedNetwork::AdjustedNetwork(const Network& network, const NetworkState& state,
                                 LinearizedNetwork linearized, int iterations)
    : linearized_(std::move(linearized)), iterations_(iterations), positions_(state.Positions())
{
    const std::vector<DistanceObservation>& observed = network.Observations();
    const auto count = static_cast<Eigen::Index>(observed.size());
    Eigen::VectorXd residuals(count);
    observations_.reserve(observed.size());
    for (Eigen::Index i = 0; i < count; ++i) {
        const DistanceObservation& o = observed[static_cast<std::size_t>(i)];
        const double adjusted = DistanceBetween(positions_, o.first, o.second).value;
        residuals[i] = o.observed - adjusted;
        // The test and reliability stay empty here; both are filled in below once the
        // reliabilities are known.
        observations_.push_back({o.observed, adjusted, residuals[i], {}, std::nullopt});
    }

    // Qy⁻¹·ê: its i-th entry is cᵢᵀ·Qy⁻¹·ê, the numerator of ∇̂ᵢ; and
    // êᵀ·Qy⁻¹·ê is the global test's quadratic form.
    const Eigen::VectorXd weightedResiduals = linearized_.Model().ApplyInverse(residuals);
    // This is the count of observations minus unknowns, passed to TestGlobally as it stands.
    redundancy_ = static_cast<int>(count) - static_cast<int>(state.UnknownCount());
    global_ = TestGlobally(residuals.dot(weightedResiduals), redundancy_);

    // These are kept in observation order for WTestCorrelations and EffectsOfDetectableBiases,
    // which need them again.
    reliabilities_ = linearized_.Reliabilities();
    for (std::size_t i = 0; i < observations_.size(); ++i) {
        AdjustedObservation& o = observations_[i];
        o.reliability = reliabilities_[i];
        // An unchecked observation keeps an empty test.
        if (!o.reliability.Checked())
            continue;
        const double deviation = o.reliability.EstimatedErrorDeviation();
        // For example, a weighted residual of 0.02 with a test weight of 4 gives ∇̂ = 0.005 m;
        // with σ(∇̂) = 0.002 m, w = 2.5.
        const double estimatedError =
            weightedResiduals[static_cast<Eigen::Index>(i)] / o.reliability.testWeight;
        o.test = ObservationTest{estimatedError / deviation, estimatedError, deviation,
                                 o.reliability.MinimalDetectableBias()};
    }
}

Estimate AdjustedNetwork::Evaluate(const NetworkFunction& function) const
{
    return linearized_.Evaluate(function);
}

Estimate AdjustedNetwork::Distance(NodeId first, NodeId second) const
{
    // The function is built at the adjusted places, so its value and derivatives are taken there.
    return Evaluate(DistanceBetween(positions_, first, second));
}

Estimate AdjustedNetwork::Area(const std::vector<NodeId>& corners) const
{
    return Evaluate(PolygonArea(positions_, corners));
}

Estimate AdjustedNetwork::Angle(NodeId vertex, NodeId from, NodeId to) const
{
    return Evaluate(AngleAt(positions_, vertex, from, to));
}

std::vector<double> AdjustedNetwork::WTestCorrelations(ObservationId observation) const
{
    return linearized_.WTestCorrelations(static_cast<Eigen::Index>(observation.index),
                                         reliabilities_);
}

std::vector<std::optional<double>> AdjustedNetwork::EffectsOfDetectableBiases(
    const NetworkFunction& function) const
{
    return linearized_.EffectsOfDetectableBiases(function, reliabilities_);
}

} // namespace adjustment
