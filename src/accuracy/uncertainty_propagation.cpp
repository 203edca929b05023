/*
 * Propagates the tape's reading errors to the plot's area, angle and diagonal. SensitivitiesOf
 * gives each figure's derivatives by the seven readings. BudgetOf weighs those derivatives with
 * the tape model into a variance budget, and EstimateOf takes the root of its total, scaled from
 * radians to degrees for the angle. The area's budget is also split into per-source shares. Each
 * estimate is checked as it would be shown; if one leaves the double range, the figures are
 * replaced by a TooLarge problem.
 */
#include "accuracy/uncertainty_propagation.h"

#include "accuracy/estimate.h"
#include "accuracy/plot_sensitivities.h"
#include "accuracy/variance_budget.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace accuracy {
namespace {

// Used both for the angle's estimate and for its per-reading range check, so the two agree on
// where the angle overflows.
constexpr geometry::Extended degreesPerRadian = 180.0L / std::numbers::pi_v<geometry::Extended>;

Estimate EstimateOf(const FigureGradient& figure, const geometry::Measurements& m,
                    const TapeModel& tape, geometry::Extended scale = 1.0L)
{
    // The scale is applied after the root, so it scales the uncertainty linearly: a variance of
    // 1e-4 rad² gives 0.01 rad, times 57.3 is about 0.57°, just above angleWarningDegrees.
    const geometry::Extended variance = BudgetOf(figure.byReading, m, tape).Total();
    return {static_cast<double>(figure.value * scale),
            static_cast<double>(std::sqrt(variance) * scale)};
}

std::vector<AreaContribution> ContributionsOf(const VarianceBudget& budget)
{
    const geometry::Extended total = budget.Total();
    auto share = [total](geometry::Extended variance) {
        // A zero total (no reading moves the figure) gives every share 0 rather than a division by
        // zero, so the shares then add up to 0, not 1.
        return total > 0.0L ? static_cast<double>(variance / total) : 0.0;
    };
    std::vector<AreaContribution> contributions;
    for (std::size_t i = 0; i < geometry::allReadings.size(); ++i)
        contributions.push_back({geometry::allReadings[i], share(budget.independent[i])});
    // The shared tape term has no reading and enters as the square of the signed sum, so shared
    // errors of readings whose derivatives differ in sign partly cancel before squaring.
    contributions.push_back({std::nullopt, share(budget.sharedSum * budget.sharedSum)});
    // The sort must be stable, because equal shares have to keep their pushed order.
    std::stable_sort(
        contributions.begin(), contributions.end(),
        [](const AreaContribution& a, const AreaContribution& b) { return a.share > b.share; });
    return contributions;
}

// A figure is shown rounded, with its 95 % range: all of that must stay
// within the double range, not only the uncertainty itself (2u can leave it).
bool Finite(const Estimate& e)
{
    const RoundedEstimate shown = RoundForDisplay(e);
    return std::isfinite(e.value) && std::isfinite(e.uncertainty) && std::isfinite(shown.value) &&
           std::isfinite(shown.uncertainty) && std::isfinite(shown.expanded);
}

// Partial lengths near the smallest numbers, or a huge handling error, can
// give an uncertainty beyond the double range: too large, naming the readings
// whose own part leaves it (all of them when only their sum does).
SetProblem UncertaintyTooLarge(const geometry::Measurements& m, const TapeModel& tape,
                               const PlotSensitivities& s)
{
    // Each figure's budget is rebuilt with the same scale EstimateOf used, so a reading counts as
    // beyond exactly where the shown figure would be.
    const std::pair<VarianceBudget, geometry::Extended> budgets[] = {
        {BudgetOf(s.area.byReading, m, tape), 1.0L},
        {BudgetOf(s.angle.byReading, m, tape), degreesPerRadian},
        {BudgetOf(s.diagonal.byReading, m, tape), 1.0L}};
    SetProblem problem{ProblemReason::TooLarge, {}, std::nullopt};
    for (std::size_t i = 0; i < geometry::allReadings.size(); ++i) {
        bool beyond = false;
        for (const auto& [budget, scale] : budgets) {
            // In long double the root can stay finite while its conversion to double after scaling
            // becomes infinite; that conversion is what is tested.
            const geometry::Extended part = std::sqrt(budget.independent[i]);
            beyond = beyond || !std::isfinite(static_cast<double>(part * scale));
        }
        if (beyond)
            problem.readings.push_back(
                {geometry::allReadings[i], geometry::LengthOf(m, geometry::allReadings[i])});
    }
    if (problem.readings.empty())
        for (geometry::Reading reading : geometry::allReadings)
            problem.readings.push_back({reading, geometry::LengthOf(m, reading)});
    return problem;
}

} // namespace

bool PropagatedFigures::AngleTooUncertain() const
{
    // The comparison is strict, so exactly 0.5° does not warn.
    return angleDegrees.uncertainty > angleWarningDegrees;
}

std::variant<PropagatedFigures, SetProblem> PropagateUncertainty(const geometry::Measurements& m,
                                                                 const TapeModel& tape)
{
    const auto sensitivities = SensitivitiesOf(m);
    // A problem from the sensitivities (no derivatives) is passed on unchanged, before any budget
    // is built.
    if (const auto* problem = std::get_if<SetProblem>(&sensitivities))
        return *problem;
    const PlotSensitivities& s = std::get<PlotSensitivities>(sensitivities);
    PropagatedFigures figures;
    figures.area = EstimateOf(s.area, m, tape);
    figures.angleDegrees = EstimateOf(s.angle, m, tape, degreesPerRadian);
    figures.diagonal = EstimateOf(s.diagonal, m, tape);
    // Only the area's shares are reported; its budget is built a second time here, from the same
    // inputs as the estimate above.
    figures.contributions = ContributionsOf(BudgetOf(s.area.byReading, m, tape));
    // The check runs only after all three figures exist, and one figure out of range discards all
    // of them.
    if (!Finite(figures.area) || !Finite(figures.angleDegrees) || !Finite(figures.diagonal))
        return UncertaintyTooLarge(m, tape, s);
    return figures;
}

} // namespace accuracy
