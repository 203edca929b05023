#include "adjustment/adjust_network.h"

#include "adjustment/linearized_network.h"
#include "adjustment/network_state.h"

#include <utility>

namespace adjustment {
namespace {

// Where residuals remain, Gauss–Newton converges linearly near the solution:
// each correction shrinks by about the factor of the one before, of the
// order of a residual over a length. Where that factor is at most 1 %
// and the next correction would fall below 1e-10 m, the round that would
// only confirm it is left out.
bool WouldConfirmConvergence(double size, double previousSize)
{
    const double shrink = size / previousSize;
    return shrink <= 0.01 && size * shrink < convergedCorrection;
}

// Past the assured rounds, where a correction is no smaller than the one
// before, the iteration mostly overshoots: each step carries the places
// across the minimum, and the next one back, round after round. From then
// on it takes only half of each correction, then a quarter, at least this
// share; no longer shrinking even so, it diverges.
constexpr double smallestStepShare = 0.125;

// Where the iteration ended: the places and the linearization of its last
// round.
struct Converged {
    NetworkState state;
    LinearizedNetwork linearized;
    int rounds = 0;
};

std::variant<Converged, AdjustmentFailure> Iterate(const Network& network)
{
    NetworkState state(network);
    const std::vector<DistanceObservation>& observations = network.Observations();
    Eigen::VectorXd observed(static_cast<Eigen::Index>(observations.size()));
    for (std::size_t i = 0; i < observations.size(); ++i)
        observed[static_cast<Eigen::Index>(i)] = observations[i].observed;

    std::optional<LinearizedNetwork> linearized = LinearizedNetwork::At(network, state);
    // Before the first round, no correction shrank: its factor is infinite.
    double previousSize = 0.0;
    // Of each correction, the share taken: all of it until the corrections
    // stop shrinking.
    double stepShare = 1.0;
    for (int round = 1; round <= maximumAdjustmentRounds; ++round) {
        if (!linearized)
            return AdjustmentFailure::NotDetermined;
        // The correction that best fits the misclosures (observed minus
        // computed) to first order: Δx = N⁻¹·Aᵀ·Qy⁻¹·(y − f(x)).
        const Design& design = linearized->DesignAtState();
        Eigen::VectorXd correction = linearized->Normal().Solve(
            design.matrix.transpose() *
            linearized->Model().ApplyInverse(observed - design.computed));
        if (!correction.allFinite())
            return AdjustmentFailure::NotConverged;
        const double size = correction.size() == 0 ? 0.0 : correction.cwiseAbs().maxCoeff();
        correction *= stepShare;
        state.Apply(correction);
        // The linearization stays that of the last round: after a correction
        // below 1e-8 m, the next one would differ in the tenth digit.
        if (size < convergedCorrection || WouldConfirmConvergence(size, previousSize))
            return Converged{std::move(state), std::move(*linearized), round};
        // A weak network (long nearly straight runs read with errors)
        // converges slowly, each correction only a little smaller than the
        // one before, and may go on past the assured rounds.
        if (round >= assuredAdjustmentRounds && !(size < previousSize)) {
            if (stepShare <= smallestStepShare)
                return AdjustmentFailure::NotConverged;
            // Half of the step just taken is taken back.
            stepShare /= 2.0;
            correction *= -0.5;
            state.Apply(correction);
        }
        previousSize = size;
        linearized = std::move(*linearized).MovedTo(network, state);
    }
    return AdjustmentFailure::NotConverged;
}

} // namespace

AdjustmentOutcome AdjustNetwork(const Network& network)
{
    std::variant<Converged, AdjustmentFailure> iterated = Iterate(network);
    if (const auto* failure = std::get_if<AdjustmentFailure>(&iterated))
        return *failure;
    Converged& converged = std::get<Converged>(iterated);
    return AdjustedNetwork(network, converged.state, std::move(converged.linearized),
                           converged.rounds);
}

PlacesOutcome AdjustPlaces(const Network& network)
{
    const std::variant<Converged, AdjustmentFailure> iterated = Iterate(network);
    if (const auto* failure = std::get_if<AdjustmentFailure>(&iterated))
        return *failure;
    return std::get<Converged>(iterated).state.Positions();
}

} // namespace adjustment
