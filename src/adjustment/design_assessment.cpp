/*
 * Builds a design assessment by linearizing a network once and computing every observation's
 * reliability up front. The queries then read those stored reliabilities and pass each solve on to
 * the linearized network. Only checked observations get a minimal detectable bias, a row of
 * correlations or a list of partners; unchecked ones are left empty.
 */
#include "adjustment/design_assessment.h"

#include "adjustment/inseparable_observations.h"
#include "adjustment/network_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace adjustment {

std::optional<DesignAssessment> DesignAssessment::Assess(const Network& network)
{
    // The state is made from the network alone, so the assessment describes the design at the
    // network's own places and reads no observed value.
    const NetworkState state(network);
    std::optional<LinearizedNetwork> linearized = LinearizedNetwork::At(network, state);
    // Empty where either the design or the factorization of its normal equations fails at these
    // places.
    if (!linearized)
        return std::nullopt;
    return DesignAssessment(std::move(*linearized), state.Positions());
}

// The reliabilities can be computed here because members initialize in declaration order, and
// linearized_ comes before reliabilities_.
DesignAssessment::DesignAssessment(LinearizedNetwork linearized, std::vector<Position> positions)
    : linearized_(std::move(linearized)), positions_(std::move(positions)),
      reliabilities_(linearized_.Reliabilities())
{
}

Estimate DesignAssessment::Evaluate(const NetworkFunction& function) const
{
    return linearized_.Evaluate(function);
}

std::vector<ObservationId> DesignAssessment::Unchecked() const
{
    std::vector<ObservationId> unchecked;
    for (std::size_t i = 0; i < reliabilities_.size(); ++i)
        if (!reliabilities_[i].Checked())
            unchecked.push_back(ObservationId{i});
    return unchecked;
}

std::optional<double> DesignAssessment::LargestMinimalDetectableBias() const
{
    // This starts empty, so with no checked observation the result is empty rather than zero; the
    // first checked observation sets the value.
    std::optional<double> largest;
    for (const ObservationReliability& r : reliabilities_)
        if (r.Checked())
            largest = std::max(largest.value_or(0.0), r.MinimalDetectableBias());
    return largest;
}

std::vector<double> DesignAssessment::WTestCorrelations(ObservationId observation) const
{
    return linearized_.WTestCorrelations(static_cast<Eigen::Index>(observation.index),
                                         reliabilities_);
}

std::vector<std::vector<ObservationId>> DesignAssessment::InseparablePartners() const
{
    std::vector<std::vector<ObservationId>> partners(reliabilities_.size());
    // Each checked observation costs one solve through WTestCorrelations, and an unchecked one
    // keeps its empty list.
    for (std::size_t i = 0; i < reliabilities_.size(); ++i)
        if (reliabilities_[i].Checked())
            partners[i] = InseparableFrom(ObservationId{i}, WTestCorrelations(ObservationId{i}));
    return partners;
}

std::vector<std::optional<double>> DesignAssessment::EffectsOfDetectableBiases(
    const NetworkFunction& function) const
{
    return linearized_.EffectsOfDetectableBiases(function, reliabilities_);
}

} // namespace adjustment
