#pragma once

#include "accuracy/accuracy_request.h"
#include "accuracy/misreading_finder.h"
#include "accuracy/plot_adjustment.h"
#include "adjustment/adjust_network.h"

#include <optional>

namespace accuracy {

// Every taped length of a plot adjusted together and tested: at most one of
// adjusted and failure is set, misreadings with adjusted. Neither is set
// where the set gives no network (BuildPlotNetwork).
struct TestedPlot {
    std::optional<PlotAdjustment> adjusted;
    std::optional<adjustment::AdjustmentFailure> failure;
    std::optional<MisreadingSearch> misreadings;
};

// What the window shows after each keystroke beside the seven readings'
// figures: the adjustment and the finder share one snooping, whose first
// round is the adjustment of every taped length.
TestedPlot AdjustAndTest(const AccuracyRequest& request);

} // namespace accuracy
