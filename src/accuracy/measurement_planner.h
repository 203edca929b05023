#pragma once

#include "accuracy/tape_model.h"
#include "geometry/measurements.h"
#include "geometry/reading.h"

#include <optional>
#include <vector>

namespace accuracy {

enum class EffortKind {
    // Measure one reading a second time and take the mean of the two.
    RepeatReading,
    // Lay out the corner triangle again with partial lengths twice as long
    // (and so a cross piece twice as long). Offered only where the marks still
    // lie on the left and bottom sides.
    DoublePartialLengths,
};

// One extra effort in the field and what it leaves of the area's
// uncertainty.
struct PlannedEffort {
    EffortKind kind = EffortKind::RepeatReading;
    // The reading to repeat; empty for DoublePartialLengths.
    std::optional<geometry::Reading> reading;
    // The standard uncertainty of the area after the effort, square metres.
    double areaUncertainty = 0.0;

    friend bool operator==(const PlannedEffort&, const PlannedEffort&) = default;
};

// Every single extra effort, the one that leaves the smallest uncertainty of
// the area first (ties keep the readings' order, the longer triangle last).
// Empty when the set has no propagated uncertainty.
std::vector<PlannedEffort> PlanMeasurements(const geometry::Measurements& m, const TapeModel& tape);

} // namespace accuracy
