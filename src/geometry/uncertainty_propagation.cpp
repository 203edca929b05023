/*
 * Turns the sensitivities into estimates: each figure's uncertainty is the square root of its
 * variance budget under the tape model, the angle's converted to degrees. The area's budget is
 * also split into shares by reading. A set that SensitivitiesOf refuses comes back as its
 * SetProblem.
 */
#include "geometry/uncertainty_propagation.h"

#include "geometry/plot_sensitivities.h"
#include "geometry/variance_budget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace geometry {
namespace {

constexpr Extended degreesPerRadian = 180.0L / std::numbers::pi_v<Extended>;

Estimate EstimateOf(const FigureGradient& figure, const Measurements& m, const TapeModel& tape,
                    Extended scale = 1.0L)
{
    const Extended variance = BudgetOf(figure.byReading, m, tape).Total();
    // The scale applies to both value and uncertainty, as degreesPerRadian does for the angle.
    return {static_cast<double>(figure.value * scale),
            static_cast<double>(std::sqrt(variance) * scale)};
}

std::vector<AreaContribution> ContributionsOf(const VarianceBudget& budget)
{
    const Extended total = budget.Total();
    auto share = [total](Extended variance) {
        // A zero total gives every share 0 instead of dividing by zero.
        return total > 0.0L ? static_cast<double>(variance / total) : 0.0;
    };
    std::vector<AreaContribution> contributions;
    for (std::size_t i = 0; i < allReadings.size(); ++i)
        contributions.push_back({allReadings[i], share(budget.independent[i])});
    // The shared error is one entry with no reading, because its term is the square of the summed
    // shared parts, not a sum of terms per reading.
    contributions.push_back({std::nullopt, share(budget.sharedSum * budget.sharedSum)});
    // The stable sort puts the largest shares first and keeps reading order among equal ones, with
    // the shared entry after them.
    std::stable_sort(
        contributions.begin(), contributions.end(),
        [](const AreaContribution& a, const AreaContribution& b) { return a.share > b.share; });
    return contributions;
}

} // namespace

bool PropagatedFigures::AngleTooUncertain() const
{
    return angleDegrees.uncertainty > angleWarningDegrees;
}

std::variant<PropagatedFigures, SetProblem> PropagateUncertainty(const Measurements& m,
                                                                 const TapeModel& tape)
{
    const auto sensitivities = SensitivitiesOf(m);
    if (const auto* problem = std::get_if<SetProblem>(&sensitivities))
        return *problem;
    const PlotSensitivities& s = std::get<PlotSensitivities>(sensitivities);
    PropagatedFigures figures;
    figures.area = EstimateOf(s.area, m, tape);
    figures.angleDegrees = EstimateOf(s.angle, m, tape, degreesPerRadian);
    figures.diagonal = EstimateOf(s.diagonal, m, tape);
    figures.contributions = ContributionsOf(BudgetOf(s.area.byReading, m, tape));
    return figures;
}

} // namespace geometry
