#pragma once

#include "accuracy/accuracy_request.h"
#include "accuracy/area_advice.h"
#include "accuracy/check_diagonal.h"
#include "accuracy/measurement_planner.h"
#include "accuracy/misreading_finder.h"
#include "accuracy/official_area.h"
#include "accuracy/plot_adjustment.h"
#include "accuracy/set_problem.h"
#include "accuracy/uncertainty_propagation.h"
#include "adjustment/adjust_network.h"

#include <optional>
#include <vector>

namespace accuracy {

// One check diagonal beside the seven readings' prediction: exactly one of
// comparison and problem is set.
struct CheckOutcome {
    CheckDiagonal diagonal = CheckDiagonal::TopLeftToBottomRight;
    std::optional<CheckComparison> comparison;
    std::optional<SetProblem> problem;
};

// Everything the accuracy window and the report show, as numbers and codes.
struct AccuracyReport {
    // Set when the set has no figures or no uncertainty; then only
    // negativeReadings is filled besides it.
    std::optional<SetProblem> problem;
    // Readings below 0, worth a warning whether or not there is a problem.
    std::vector<geometry::ReadingLength> negativeReadings;
    // From the seven readings alone.
    std::optional<PropagatedFigures> figures;
    // Every taped length adjusted together; empty where some taped length is
    // not above 0 (no distance is).
    std::optional<PlotAdjustment> adjusted;
    // Set instead where the adjustment found no solution.
    std::optional<adjustment::AdjustmentFailure> adjustmentFailure;
    // Set with the adjustment.
    std::optional<MisreadingSearch> misreadings;
    std::optional<Advice> advice;
    std::optional<MeasurementPlan> plan;
    // The checks that were given, top left to bottom right first.
    std::vector<CheckOutcome> checks;
    std::optional<OfficialAreaComparison> officialArea;
};

AccuracyReport AssessAccuracy(const AccuracyRequest& request);

} // namespace accuracy
