#include "adjustment/design.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace adjustment {

Design::Design(DesignMatrix coefficients, Eigen::VectorXd distances)
    : computed(std::move(distances))
{
    matrix.swap(coefficients);
}

Design::Design(Design&& other) noexcept : computed(std::move(other.computed))
{
    matrix.swap(other.matrix);
}

Design& Design::operator=(Design&& other) noexcept
{
    matrix.swap(other.matrix);
    computed.swap(other.computed);
    return *this;
}

std::optional<Design> DesignAt(const Network& network, const NetworkState& state)
{
    const std::vector<DistanceObservation>& observations = network.Observations();
    const auto rows = static_cast<Eigen::Index>(observations.size());
    Design design(DesignMatrix(rows, static_cast<Eigen::Index>(state.UnknownCount())),
                  Eigen::VectorXd(rows));
    // A point has at most two unknowns, a mark five (its own and those of
    // its line's ends): up to ten coefficients a row before merging.
    design.matrix.reserve(rows * 10);
    std::vector<std::pair<Eigen::Index, double>> coefficients;
    coefficients.reserve(10);
    for (Eigen::Index row = 0; row < rows; ++row) {
        const DistanceObservation& o = observations[static_cast<std::size_t>(row)];
        const Position first = state.LocalPositionOf(o.first);
        const Position second = state.LocalPositionOf(o.second);
        const double dx = second.x - first.x;
        const double dy = second.y - first.y;
        // Not std::hypot: it guards against an overflow that lengths in
        // metres never come near, at several times the cost.
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (!(distance > 0.0) || !std::isfinite(distance))
            return std::nullopt;
        design.computed[row] = distance;
        // ∂d/∂(second) is the unit vector from first to second; ∂d/∂(first)
        // its opposite.
        const PlaneGradient unit{dx / distance, dy / distance};
        coefficients.clear();
        const auto add = [&](std::size_t unknown, double coefficient) {
            coefficients.emplace_back(static_cast<Eigen::Index>(unknown), coefficient);
        };
        state.ForEachUnknown(o.second, unit, add);
        state.ForEachUnknown(o.first, {-unit.x, -unit.y}, add);
        // The row in the order of the unknowns, an unknown that comes twice
        // (a mark and its line's start in one observation) added up.
        std::sort(coefficients.begin(), coefficients.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        design.matrix.startVec(row);
        for (std::size_t k = 0; k < coefficients.size(); ++k) {
            double& entry = design.matrix.insertBack(row, coefficients[k].first);
            entry = coefficients[k].second;
            while (k + 1 < coefficients.size() &&
                   coefficients[k + 1].first == coefficients[k].first)
                entry += coefficients[++k].second;
        }
    }
    design.matrix.finalize();
    return design;
}

} // namespace adjustment
