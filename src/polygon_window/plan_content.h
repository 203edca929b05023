#pragma once

#include "plan/font_description.h"
#include "plan/polygon_plan.h"
#include "polygon/polygon_set.h"
#include "polygon_adjustment/polygon_solution.h"

namespace polygon_window {

// The plan of the set at the given places: its points named, every length
// (the sides labelled with their reading), the whole boundary, the suspect
// length marked where there is a solution, the corner triangles dashed.
plan::PolygonPlanContent PlanAt(const polygon::PolygonSet& set,
                                const std::vector<polygon::Point>& places,
                                const polygon_adjustment::PolygonSolution* solution,
                                char decimalSeparator, plan::FontDescription labelFont);

// What the window's plan shows of a solved set: the solution where there
// is one; otherwise, while the set is still being typed, the shape the
// lengths give so far, headed as no result. A point with an open mirror
// choice is marked with "?"; the suspect length is marked.
plan::PolygonPlanContent PlanContentOf(const polygon::PolygonSet& set,
                                       const polygon_adjustment::PolygonOutcome& outcome,
                                       char decimalSeparator, plan::FontDescription labelFont);

} // namespace polygon_window
