#pragma once

#include "adjustment/estimate.h"
#include "adjustment/linearized_network.h"
#include "adjustment/network.h"
#include "adjustment/network_function.h"
#include "adjustment/observation_reliability.h"

#include <optional>
#include <vector>

namespace adjustment {

// What a network's design promises before anything is measured: the
// uncertainties of figures, how well each observation is controlled, the
// smallest error each one's test would find, and which errors could not be
// told apart. It needs the geometry (the approximate places, taken as the
// true ones) and the stochastic model; the observed values are not read.
// A planner compares these between candidate networks.
class DesignAssessment {
public:
    // Empty when the observations do not fix the network's shape. Throws
    // std::invalid_argument where the network has no datum (see Network).
    static std::optional<DesignAssessment> Assess(const Network& network);

    const std::vector<Position>& Positions() const { return positions_; }
    // A function of the places with its standard uncertainty.
    Estimate Evaluate(const NetworkFunction& function) const;

    // In the network's order.
    const std::vector<ObservationReliability>& Reliabilities() const { return reliabilities_; }
    // The observations nothing else controls (rᵢ below 0,001).
    std::vector<ObservationId> Unchecked() const;
    // The largest minimal detectable bias over the checked observations,
    // metres: the largest error that could still go unnoticed; empty when
    // none is checked.
    std::optional<double> LargestMinimalDetectableBias() const;

    // The correlations of observation i's w-test with every other's, one
    // solve.
    std::vector<double> WTestCorrelations(ObservationId observation) const;
    // For each observation, those the tests cannot tell it from
    // (|ρ| ≥ 0,95); empty for an unchecked one. One solve per observation.
    std::vector<std::vector<ObservationId>> InseparablePartners() const;
    // For every observation, how far the function would move if that
    // observation were too long by its minimal detectable bias; empty where
    // not checked.
    std::vector<std::optional<double>> EffectsOfDetectableBiases(
        const NetworkFunction& function) const;

private:
    explicit DesignAssessment(LinearizedNetwork linearized, std::vector<Position> positions);

    LinearizedNetwork linearized_;
    std::vector<Position> positions_;
    std::vector<ObservationReliability> reliabilities_;
};

} // namespace adjustment
