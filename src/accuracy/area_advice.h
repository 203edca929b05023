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
// planner's first effort.
Advice AdviseOnArea(const PropagatedFigures& figures, const std::vector<PlannedEffort>& plan);

} // namespace accuracy
