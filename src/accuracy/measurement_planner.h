#pragma once

#include "accuracy/accuracy_request.h"
#include "accuracy/repeated_reading.h"

#include <optional>
#include <vector>

namespace accuracy {

enum class EffortKind {
    // Tape a diagonal that the set does not hold yet.
    MeasureDiagonal,
    // Tape one length of the set once more.
    RepeatLength,
    // Lay out the corner triangle again with partial lengths twice as long
    // (and so a cross piece twice as long). Offered only where the marks still
    // lie on the left and bottom sides.
    DoublePartialLengths,
};

// What the tests of a set of taped lengths can find, before anything is
// measured: from the plot's shape and the tape model alone.
struct Detectability {
    // The largest minimal detectable bias over the checked lengths, metres:
    // the largest misreading that could still go unnoticed there. Empty when
    // no length is checked.
    std::optional<double> largestUnnoticed;
    // Lengths that nothing else controls: a misreading there goes unnoticed
    // whatever its size.
    std::vector<TapedLength> unchecked;
    // Checked lengths whose misreading the tests cannot tell from another
    // length's.
    std::vector<TapedLength> inseparable;
};

// One extra measurement and what the set would be with it.
struct PlannedEffort {
    EffortKind kind = EffortKind::RepeatLength;
    // The diagonal or the length to repeat; empty for DoublePartialLengths.
    std::optional<TapedLength> length;
    // The standard uncertainty of the area afterwards, square metres.
    double areaUncertainty = 0.0;
    Detectability afterwards;
};

// The extra measurements worth making, best first.
struct MeasurementPlan {
    double areaUncertainty = 0.0; // today's, square metres
    Detectability today;
    // Where a diagonal is missing: what both together would find.
    std::optional<Detectability> withBothDiagonals;
    // Each single extra measurement that gains something (a smaller
    // uncertainty of the area, fewer unchecked or inseparable lengths, a
    // smaller largest unnoticed misreading): fewest unchecked lengths first,
    // then the smallest largest unnoticed misreading, the fewest inseparable
    // lengths, the smallest uncertainty of the area.
    std::vector<PlannedEffort> efforts;
};

// Empty where the set gives no plot to adjust.
std::optional<MeasurementPlan> PlanMeasurements(const AccuracyRequest& request);

} // namespace accuracy
