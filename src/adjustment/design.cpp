#include "adjustment/design.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace adjustment {
namespace {

// Calls add(unknown, coefficient) for every term of the chain rule of the
// observed distance, ∂d/∂(second) being the unit vector from first to
// second and ∂d/∂(first) its opposite; returns the distance, or nothing
// where it has no direction.
template <typename Add>
std::optional<double> ForEachTerm(const DistanceObservation& o, const NetworkState& state, Add add)
{
    const Position first = state.LocalPositionOf(o.first);
    const Position second = state.LocalPositionOf(o.second);
    const double dx = second.x - first.x;
    const double dy = second.y - first.y;
    // Not std::hypot: it guards against an overflow that lengths in
    // metres never come near, at several times the cost.
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (!(distance > 0.0) || !std::isfinite(distance))
        return std::nullopt;
    const PlaneGradient unit{dx / distance, dy / distance};
    state.ForEachUnknown(o.second, unit, add);
    state.ForEachUnknown(o.first, {-unit.x, -unit.y}, add);
    return distance;
}

// The design's pattern, its coefficients zero: each row in the order of the
// unknowns, an unknown that comes twice (a mark and its line's start in one
// observation) in one place.
Design PatternOf(const Network& network, const NetworkState& state)
{
    const std::vector<DistanceObservation>& observations = network.Observations();
    const auto rows = static_cast<Eigen::Index>(observations.size());
    Design design(DesignMatrix(rows, static_cast<Eigen::Index>(state.UnknownCount())),
                  Eigen::VectorXd::Zero(rows));
    // A point has at most two unknowns, a mark five (its own and those of
    // its line's ends): up to ten terms a row.
    design.matrix.reserve(rows * 10);
    design.termPlaces.reserve(static_cast<std::size_t>(rows) * 10);
    std::vector<std::pair<std::size_t, std::size_t>> terms; // unknown, term
    terms.reserve(10);
    int coefficients = 0;
    for (Eigen::Index row = 0; row < rows; ++row) {
        terms.clear();
        // Only which unknowns move the ends counts here, not by how much.
        const auto visit = [&](std::size_t unknown, double) {
            terms.emplace_back(unknown, terms.size());
        };
        const NodeId ends[] = {observations[static_cast<std::size_t>(row)].second,
                               observations[static_cast<std::size_t>(row)].first};
        for (const NodeId end : ends)
            state.ForEachUnknown(end, {1.0, 0.0}, visit);
        std::sort(terms.begin(), terms.end());
        const std::size_t firstTerm = design.termPlaces.size();
        design.termPlaces.resize(firstTerm + terms.size());
        design.matrix.startVec(row);
        for (std::size_t k = 0; k < terms.size(); ++k) {
            if (k == 0 || terms[k].first != terms[k - 1].first) {
                design.matrix.insertBack(row, static_cast<Eigen::Index>(terms[k].first)) = 0.0;
                ++coefficients;
            }
            design.termPlaces[firstTerm + terms[k].second] = coefficients - 1;
        }
    }
    design.matrix.finalize();
    return design;
}

} // namespace

Design::Design(DesignMatrix coefficients, Eigen::VectorXd distances)
    : computed(std::move(distances))
{
    matrix.swap(coefficients);
}

Design::Design(Design&& other) noexcept
    : computed(std::move(other.computed)), termPlaces(std::move(other.termPlaces))
{
    matrix.swap(other.matrix);
}

Design& Design::operator=(Design&& other) noexcept
{
    matrix.swap(other.matrix);
    computed.swap(other.computed);
    termPlaces.swap(other.termPlaces);
    return *this;
}

std::optional<Design> DesignAt(const Network& network, const NetworkState& state)
{
    Design design = PatternOf(network, state);
    if (!MoveDesignTo(design, network, state))
        return std::nullopt;
    return design;
}

bool MoveDesignTo(Design& design, const Network& network, const NetworkState& state)
{
    const std::vector<DistanceObservation>& observations = network.Observations();
    double* coefficients = design.matrix.valuePtr();
    std::fill(coefficients, coefficients + design.matrix.nonZeros(), 0.0);
    auto place = design.termPlaces.begin();
    const auto add = [&](std::size_t, double coefficient) {
        coefficients[*place++] += coefficient;
    };
    for (std::size_t row = 0; row < observations.size(); ++row) {
        const std::optional<double> distance = ForEachTerm(observations[row], state, add);
        if (!distance)
            return false;
        design.computed[static_cast<Eigen::Index>(row)] = *distance;
    }
    return true;
}

} // namespace adjustment
