#include "adjustment/adjust_network.h"

#include "adjustment/linearized_network.h"
#include "adjustment/network_state.h"

#include <utility>

namespace adjustment {

AdjustmentOutcome AdjustNetwork(const Network& network)
{
    NetworkState state(network);
    const std::vector<DistanceObservation>& observations = network.Observations();
    Eigen::VectorXd observed(static_cast<Eigen::Index>(observations.size()));
    for (std::size_t i = 0; i < observations.size(); ++i)
        observed[static_cast<Eigen::Index>(i)] = observations[i].observed;

    for (int round = 1; round <= maximumAdjustmentRounds; ++round) {
        std::optional<LinearizedNetwork> linearized = LinearizedNetwork::At(network, state);
        if (!linearized)
            return AdjustmentFailure::NotDetermined;
        // The correction that best fits the misclosures (observed minus
        // computed) to first order: Δx = N⁻¹·Aᵀ·Qy⁻¹·(y − f(x)).
        const Design& design = linearized->DesignAtState();
        const Eigen::VectorXd correction = linearized->Normal().Solve(
            design.matrix.transpose() *
            linearized->Model().ApplyInverse(observed - design.computed));
        if (!correction.allFinite())
            return AdjustmentFailure::NotConverged;
        state.Apply(correction);
        // The linearization stays that of the last round: after a correction
        // below 1e-10 m, the next one would differ in the eleventh digit.
        if (correction.size() == 0 || correction.cwiseAbs().maxCoeff() < convergedCorrection)
            return AdjustedNetwork(network, state, std::move(*linearized), round);
        linearized = std::move(*linearized).MovedTo(network, state);
    }
    return AdjustmentFailure::NotConverged;
}

} // namespace adjustment
