#pragma once

#include "geometry/area_advice.h"
#include "geometry/blunder_finder.h"
#include "geometry/check_diagonal.h"
#include "geometry/measurement_planner.h"
#include "geometry/measurements.h"
#include "geometry/official_area.h"
#include "geometry/set_problem.h"
#include "geometry/tape_model.h"
#include "geometry/uncertainty_propagation.h"

#include <optional>
#include <vector>

namespace geometry {

// What the user asks about one measurement set.
struct AccuracyRequest {
    Measurements readings;
    TapeModel tape;
    // Check diagonals measured on the ground, metres; empty when not given.
    std::optional<double> checkTopLeftToBottomRight;
    std::optional<double> checkBottomLeftToTopRight;
    // The area from the land register, square metres; empty when not given.
    std::optional<double> officialArea;
};

// One check diagonal: exactly one of comparison and problem is set.
struct CheckOutcome {
    CheckDiagonal diagonal = CheckDiagonal::TopLeftToBottomRight;
    std::optional<CheckComparison> comparison;
    std::optional<SetProblem> problem;
    // Set when the check does not fit.
    std::optional<BlunderSearch> blunders;
};

// Everything the accuracy window and the report show, as numbers and codes.
struct AccuracyReport {
    // Set when the set has no figures or no uncertainty; then only
    // negativeReadings is filled besides it.
    std::optional<SetProblem> problem;
    // Readings below 0, worth a warning whether or not there is a problem.
    std::vector<ReadingLength> negativeReadings;
    std::optional<PropagatedFigures> figures;
    std::optional<Advice> advice;
    // Ranked, best first.
    std::vector<PlannedEffort> plan;
    // The checks that were given, top left to bottom right first.
    std::vector<CheckOutcome> checks;
    std::optional<OfficialAreaComparison> officialArea;
};

AccuracyReport AssessAccuracy(const AccuracyRequest& request);

} // namespace geometry
