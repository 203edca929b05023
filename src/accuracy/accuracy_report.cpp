#include "accuracy/accuracy_report.h"

#include "accuracy/plot_network.h"
#include "adjustment/data_snooping.h"

namespace accuracy {
namespace {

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

// The adjustment and the finder share one snooping: its first round is the
// adjustment of every taped length.
void AdjustAndTest(const AccuracyRequest& request, AccuracyReport& report)
{
    const std::optional<PlotNetwork> plot = BuildPlotNetwork(request);
    if (!plot)
        return;
    const adjustment::Snooping snooping = adjustment::SnoopForBlunders(plot->network);
    const adjustment::AdjustmentOutcome& first = snooping.rounds.front().outcome;
    if (const auto* failure = std::get_if<adjustment::AdjustmentFailure>(&first)) {
        report.adjustmentFailure = *failure;
        return;
    }
    report.adjusted = DescribeAdjustedPlot(*plot, std::get<adjustment::AdjustedNetwork>(first));
    report.misreadings = FindMisreadings(*plot, snooping);
}

} // namespace

AccuracyReport AssessAccuracy(const AccuracyRequest& request)
{
    AccuracyReport report;
    report.negativeReadings = NegativeReadings(request.readings);
    auto propagated = PropagateUncertainty(request.readings, request.tape);
    if (auto* problem = std::get_if<SetProblem>(&propagated)) {
        report.problem = std::move(*problem);
        return report;
    }
    const PropagatedFigures& figures =
        report.figures.emplace(std::get<PropagatedFigures>(propagated));
    AdjustAndTest(request, report);
    report.plan = PlanMeasurements(request);
    report.advice = AdviseOnArea(figures, report.plan);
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
