#pragma once

#include "accuracy/tape_model.h"
#include "polygon/polygon_set.h"
#include "polygon_adjustment/polygon_solution.h"

namespace polygon_adjustment {

// Checks the set, asks whether its lengths fix the shape, builds the start
// shape triangle by triangle and, for a fixed set, adjusts it with the
// tape's uncertainties, tests it and names the suspect measurement.
PolygonOutcome SolvePolygon(const polygon::PolygonSet& set, const accuracy::TapeModel& tape);

} // namespace polygon_adjustment
