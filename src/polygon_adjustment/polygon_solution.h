#pragma once

#include "adjustment/adjust_network.h"
#include "adjustment/adjusted_network.h"
#include "adjustment/estimate.h"
#include "adjustment/global_test.h"
#include "polygon/point.h"
#include "polygon/polygon_set.h"
#include "polygon/rigidity.h"
#include "polygon/set_problem.h"
#include "polygon/start_values.h"
#include "polygon_adjustment/measurement_source.h"

#include <optional>
#include <utility>
#include <vector>

namespace polygon_adjustment {

// One reading as the adjustment sees it.
struct AdjustedMeasurement {
    MeasurementSource source;
    adjustment::AdjustedObservation figures;
};

// The measurement whose test rejects most clearly, and those the readings
// cannot tell from it (its group, strongest first), by index into
// PolygonSolution::measurements; the suspect is the first of its group.
struct SuspectMeasurement {
    std::vector<std::size_t> group;
};

// A polygon set solved by least squares.
struct PolygonSolution {
    // A place for every point of the set, then for the two marks of each
    // corner triangle: corner A at the origin, B on the positive x axis.
    std::vector<polygon::Point> positions;
    adjustment::Estimate area; // square metres
    // Readings minus unknowns; 0 means no misreading can be noticed.
    int redundancy = 0;
    // Empty without redundancy.
    std::optional<adjustment::GlobalTest> global;
    // In the order of the set's lengths, then per corner triangle its
    // partial length towards the previous corner, towards the next, the
    // cross piece.
    std::vector<AdjustedMeasurement> measurements;
    // Set when the global test fails and a test names a measurement.
    std::optional<SuspectMeasurement> suspect;
    // polygon::StiffnessAt the adjusted places; nearly flexible below
    // polygon::nearlyFlexibleRatio.
    double stiffness = 0.0;
    // Without redundancy: the length between two of the set's points that
    // would check the most readings; empty when no unmeasured pair helps.
    std::optional<std::pair<polygon::PointId, polygon::PointId>> checkLength;
};

// What can be said about a polygon set, as far as it goes: its problems; or
// whether the lengths fix it, the shape to start from (drawn even for a set
// that is not fixed) or why there is none; then the solution, or why the
// adjustment found none. Never a half-solved plan: `solution` is set only
// when the adjustment converged.
struct PolygonOutcome {
    std::vector<polygon::SetProblem> setProblems;
    std::optional<polygon::Rigidity> rigidity;
    std::optional<polygon::StartValues> start;
    std::optional<adjustment::AdjustmentFailure> failure;
    std::optional<PolygonSolution> solution;
};

} // namespace polygon_adjustment
