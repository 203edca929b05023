#pragma once

#include "adjustment/estimate.h"
#include "adjustment/global_test.h"
#include "adjustment/linearized_network.h"
#include "adjustment/network.h"
#include "adjustment/network_function.h"
#include "adjustment/network_state.h"
#include "adjustment/observation_reliability.h"

#include <Eigen/Core>

#include <optional>
#include <vector>

namespace adjustment {

// Baarda's test of one observation, with the unit vector cᵢ as the
// alternative hypothesis (this one observation is off by ∇):
//   ∇̂ᵢ = cᵢᵀ·Qy⁻¹·ê / (cᵢᵀ·Qy⁻¹·Qê·Qy⁻¹·cᵢ),  σ(∇̂ᵢ) = 1/√(cᵢᵀ·Qy⁻¹·Qê·Qy⁻¹·cᵢ),
//   wᵢ = ∇̂ᵢ/σ(∇̂ᵢ).
// With a full covariance this is not êᵢ/rᵢ: the shared error ties every
// residual to every other.
struct ObservationTest {
    double w = 0.0;
    // ∇̂ᵢ, metres: how much too long the observation seems (the observed
    // value minus the value that fits the others; negative when too short).
    double estimatedError = 0.0;
    double estimatedErrorDeviation = 0.0; // σ(∇̂ᵢ), metres
    double minimalDetectableBias = 0.0;   // δ₀·σ(∇̂ᵢ), metres

    bool Rejects() const; // |w| above the critical value
};

// What the adjustment says about one observation.
struct AdjustedObservation {
    double observed = 0.0;
    double adjusted = 0.0; // the distance between the adjusted places
    double residual = 0.0; // ê = observed − adjusted
    ObservationReliability reliability;
    // Empty when the observation is not checked (rᵢ below 0,001).
    std::optional<ObservationTest> test;
};

// The solution of a network by weighted least squares (Gauss–Markov), with
// the figures derived from it. Every uncertainty is from the a-priori
// covariance of the observations, never scaled by σ̂₀².
class AdjustedNetwork {
public:
    AdjustedNetwork(const Network& network, const NetworkState& state,
                    LinearizedNetwork linearized, int iterations);

    // How many corrections the iteration solved for.
    int Iterations() const { return iterations_; }

    // The adjusted places, in the caller's coordinates, by node.
    const std::vector<Position>& Positions() const { return positions_; }

    // Any function of the adjusted places with its standard uncertainty,
    // u² = fᵀ·Qx̂·f.
    Estimate Evaluate(const NetworkFunction& function) const;
    Estimate Distance(NodeId first, NodeId second) const;
    // The polygon's area (shoelace), square metres.
    Estimate Area(const std::vector<NodeId>& corners) const;
    // The angle at `vertex` from `from` to `to`, counter-clockwise, radians.
    Estimate Angle(NodeId vertex, NodeId from, NodeId to) const;

    // In the network's order.
    const std::vector<AdjustedObservation>& Observations() const { return observations_; }
    // Observations minus unknowns.
    int Redundancy() const { return redundancy_; }
    // Empty without redundancy.
    const std::optional<GlobalTest>& Global() const { return global_; }

    // ρᵢⱼ = cᵢᵀ·M·cⱼ / √(cᵢᵀ·M·cᵢ · cⱼᵀ·M·cⱼ), M = Qy⁻¹·Qê·Qy⁻¹, of observation
    // i's w-test with every other's, in one solve; 0 where either one is not
    // checked.
    std::vector<double> WTestCorrelations(ObservationId observation) const;

    // For every observation, how far the function would move if that
    // observation were off by its minimal detectable bias (too long); empty
    // for an observation that is not checked.
    std::vector<std::optional<double>> EffectsOfDetectableBiases(
        const NetworkFunction& function) const;

private:
    LinearizedNetwork linearized_;
    int iterations_ = 0;
    std::vector<Position> positions_;
    std::vector<AdjustedObservation> observations_;
    std::vector<ObservationReliability> reliabilities_;
    int redundancy_ = 0;
    std::optional<GlobalTest> global_;
};

} // namespace adjustment
