#include "accuracy/measurement_planner.h"

#include "accuracy/plot_sensitivities.h"
#include "accuracy/uncertainty_propagation.h"
#include "accuracy/variance_budget.h"

#include <algorithm>
#include <cmath>

namespace accuracy {
namespace {

// The corner triangle laid out again with both partial lengths doubled has
// the same angle, read off longer lengths; its marks must still lie on the
// sides.
std::optional<geometry::Measurements> WithDoubledPartialLengths(const geometry::Measurements& m)
{
    if (std::fabs(2.0 * m.partLeft) > std::fabs(m.left) ||
        std::fabs(2.0 * m.partBottom) > std::fabs(m.bottom))
        return std::nullopt;
    geometry::Measurements doubled = m;
    doubled.partLeft *= 2.0;
    doubled.partBottom *= 2.0;
    doubled.crossPiece *= 2.0;
    return doubled;
}

} // namespace

std::vector<PlannedEffort> PlanMeasurements(const geometry::Measurements& m, const TapeModel& tape)
{
    std::vector<PlannedEffort> plan;
    if (std::holds_alternative<SetProblem>(PropagateUncertainty(m, tape)))
        return plan;
    const VarianceBudget budget =
        BudgetOf(std::get<PlotSensitivities>(SensitivitiesOf(m)).area.byReading, m, tape);
    // The mean of two readings halves the independent variance; the tape's
    // shared error stays, as the same tape reads both.
    const geometry::Extended total = budget.Total();
    for (std::size_t i = 0; i < geometry::allReadings.size(); ++i)
        plan.push_back({EffortKind::RepeatReading, geometry::allReadings[i],
                        static_cast<double>(std::sqrt(total - budget.independent[i] / 2.0L))});
    if (const std::optional<geometry::Measurements> doubled = WithDoubledPartialLengths(m)) {
        const auto longer = PropagateUncertainty(*doubled, tape);
        if (const auto* figures = std::get_if<PropagatedFigures>(&longer))
            plan.push_back(
                {EffortKind::DoublePartialLengths, std::nullopt, figures->area.uncertainty});
    }
    std::stable_sort(plan.begin(), plan.end(), [](const PlannedEffort& a, const PlannedEffort& b) {
        return a.areaUncertainty < b.areaUncertainty;
    });
    return plan;
}

} // namespace accuracy
