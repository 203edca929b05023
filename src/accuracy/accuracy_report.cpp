/*
 * Assembles the accuracy report for one request by calling the propagation, adjustment, planning,
 * advice and comparison steps in turn and filling one field from each. Negative readings are
 * collected first, so they still appear when propagation reports a problem and the function
 * returns early. The later steps run only after the figures exist, and the advice and
 * official-area comparison both read those figures.
 */
#include "accuracy/accuracy_report.h"

#include "accuracy/tested_plot.h"

#include <utility>

namespace accuracy {
namespace {

// Turns CompareCheck's variant into a CheckOutcome: a SetProblem fills problem, otherwise
// comparison is set, so exactly one of the two is filled.
CheckOutcome CheckOutcomeOf(const AccuracyRequest& request, CheckDiagonal diagonal, double measured)
{
    CheckOutcome outcome;
    outcome.diagonal = diagonal;
    auto compared = CompareCheck(request.readings, request.tape, diagonal, measured);
    if (auto* problem = std::get_if<SetProblem>(&compared))
        outcome.problem = std::move(*problem);
    else
        outcome.comparison = std::get<CheckComparison>(compared);
    return outcome;
}

} // namespace

AccuracyReport AssessAccuracy(const AccuracyRequest& request)
{
    AccuracyReport report;
    report.negativeReadings = NegativeReadings(request.readings);
    auto propagated = PropagateUncertainty(request.readings, request.tape);
    // Without figures, no adjustment, plan, advice or check is attempted; the report then holds
    // only the problem and the negative readings.
    if (auto* problem = std::get_if<SetProblem>(&propagated)) {
        report.problem = std::move(*problem);
        return report;
    }
    // Stored in the report first and referenced from there, so the advice and the official-area
    // comparison read the same figures the report shows.
    const PropagatedFigures& figures =
        report.figures.emplace(std::get<PropagatedFigures>(propagated));
    TestedPlot tested = AdjustAndTest(request);
    report.adjusted = std::move(tested.adjusted);
    report.adjustmentFailure = tested.failure;
    report.misreadings = std::move(tested.misreadings);
    report.plan = PlanMeasurements(request);
    report.advice = AdviseOnArea(figures, report.plan);
    // Top left to bottom right is pushed first, which keeps the order the checks field promises.
    if (request.checkTopLeftToBottomRight)
        report.checks.push_back(CheckOutcomeOf(request, CheckDiagonal::TopLeftToBottomRight,
                                               *request.checkTopLeftToBottomRight));
    if (request.checkBottomLeftToTopRight)
        report.checks.push_back(CheckOutcomeOf(request, CheckDiagonal::BottomLeftToTopRight,
                                               *request.checkBottomLeftToTopRight));
    if (request.officialArea)
        report.officialArea = CompareOfficialArea(figures.area, *request.officialArea);
    return report;
}

} // namespace accuracy
