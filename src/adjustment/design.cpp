#include "adjustment/design.h"

#include <cmath>
#include <vector>

namespace adjustment {

std::optional<Design> DesignAt(const Network& network, const NetworkState& state)
{
    const std::vector<DistanceObservation>& observations = network.Observations();
    const auto rows = static_cast<Eigen::Index>(observations.size());
    Design design{DesignMatrix(rows, static_cast<Eigen::Index>(state.UnknownCount())),
                  Eigen::VectorXd(rows)};
    std::vector<Eigen::Triplet<double>> coefficients;
    // A point has at most two unknowns, a mark five (its own and those of
    // its line's ends).
    coefficients.reserve(observations.size() * 10);
    for (Eigen::Index row = 0; row < rows; ++row) {
        const DistanceObservation& o = observations[static_cast<std::size_t>(row)];
        const Position first = state.LocalPositionOf(o.first);
        const Position second = state.LocalPositionOf(o.second);
        const double dx = second.x - first.x;
        const double dy = second.y - first.y;
        const double distance = std::hypot(dx, dy);
        if (!(distance > 0.0) || !std::isfinite(distance))
            return std::nullopt;
        design.computed[row] = distance;
        // ∂d/∂(second) is the unit vector from first to second; ∂d/∂(first)
        // its opposite.
        const PlaneGradient unit{dx / distance, dy / distance};
        const auto add = [&](std::size_t unknown, double coefficient) {
            coefficients.emplace_back(row, static_cast<Eigen::Index>(unknown), coefficient);
        };
        state.ForEachUnknown(o.second, unit, add);
        state.ForEachUnknown(o.first, {-unit.x, -unit.y}, add);
    }
    // Repeated (row, unknown) pairs, as from a mark and its line's start in
    // one observation, add up.
    design.matrix.setFromTriplets(coefficients.begin(), coefficients.end());
    return design;
}

} // namespace adjustment
