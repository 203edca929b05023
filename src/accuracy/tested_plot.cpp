/*
 * Builds the plot network, snoops it for blunders, and reads the first round's outcome as either a
 * failure or an adjusted plot with the misreading search.
 */
#include "accuracy/tested_plot.h"

#include "accuracy/plot_network.h"
#include "adjustment/data_snooping.h"

namespace accuracy {

TestedPlot AdjustAndTest(const AccuracyRequest& request)
{
    TestedPlot tested;
    const std::optional<PlotNetwork> plot = BuildPlotNetwork(request);
    if (!plot)
        return tested;
    const adjustment::Snooping snooping = adjustment::SnoopForBlunders(plot->network);
    // The first round adjusts every taped length; the finder also uses the later rounds.
    const adjustment::AdjustmentOutcome& first = snooping.rounds.front().outcome;
    if (const auto* failure = std::get_if<adjustment::AdjustmentFailure>(&first)) {
        tested.failure = *failure;
        return tested;
    }
    tested.adjusted = DescribeAdjustedPlot(*plot, std::get<adjustment::AdjustedNetwork>(first));
    tested.misreadings = FindMisreadings(*plot, snooping);
    return tested;
}

} // namespace accuracy
