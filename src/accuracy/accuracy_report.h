#pragma once

#include "accuracy/area_advice.h"
#include "accuracy/blunder_finder.h"
#include "accuracy/check_diagonal.h"
#include "accuracy/measurement_planner.h"
#include "accuracy/official_area.h"
#include "accuracy/repeated_reading.h"
#include "accuracy/set_problem.h"
#include "accuracy/tape_model.h"
#include "accuracy/uncertainty_propagation.h"
#include "geometry/measurements.h"

#include <optional>
#include <vector>

namespace accuracy {

// What the user asks about one measurement set.
struct AccuracyRequest {
    geometry::Measurements readings;
    TapeModel tape;
    // Check diagonals measured on the ground, metres; empty when not given.
    std::optional<double> checkTopLeftToBottomRight;
    std::optional<double> checkBottomLeftToTopRight;
    // The area from the land register, square metres; empty when not given.
    std::optional<double> officialArea;
    // Further readings of any of the seven lengths or the two diagonals.
    std::vector<RepeatedReading> repeats;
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
    std::vector<geometry::ReadingLength> negativeReadings;
    std::optional<PropagatedFigures> figures;
    std::optional<Advice> advice;
    // Ranked, best first.
    std::vector<PlannedEffort> plan;
    // The checks that were given, top left to bottom right first.
    std::vector<CheckOutcome> checks;
    std::optional<OfficialAreaComparison> officialArea;
};

AccuracyReport AssessAccuracy(const AccuracyRequest& request);

} // namespace accuracy
