#pragma once

#include "accuracy/measurement_planner.h"
#include "accuracy/uncertainty_propagation.h"
#include "geometry/reading.h"

#include <optional>
#include <vector>

namespace accuracy {

enum class AdviceKind {
    // Measure this reading again: it matters most.
    RemeasureReading,
    // The corner triangle is small for the plot: lay it out with longer
    // partial lengths.
    LongerPartialLengths,
    // The tape's own length error dominates: a tape of a better class helps
    // more than any reading.
    BetterTapeClass,
};

// The one measurement that matters most for the area.
struct Advice {
    AdviceKind kind = AdviceKind::RemeasureReading;
    // The reading for RemeasureReading; empty otherwise.
    std::optional<geometry::Reading> reading;
};

// The tape when its shared error is the largest contribution, else the
// reading to repeat or the longer corner triangle, whichever of the plan's
// efforts leaves the area the smallest uncertainty.
Advice AdviseOnArea(const PropagatedFigures& figures, const std::optional<MeasurementPlan>& plan);

} // namespace accuracy
