#pragma once

#include "geometry/measurements.h"
#include "geometry/plan_corners.h"

#include <optional>

namespace accuracy {

// The corners of a plot as the calculation lays it out: the bottom-left one
// at the origin, the bottom side along the x axis, y running down the screen.
struct PlotCorners {
    geometry::TPlanPoint topLeft;
    geometry::TPlanPoint bottomRight;
    // Where the circles of top and right meet beyond the diagonal; empty
    // where they do not meet.
    std::optional<geometry::TPlanPoint> topRight;
};

// Requires a set the calculation accepts (no FindCalculationProblem).
PlotCorners CornersOf(const geometry::Measurements& m);

} // namespace accuracy
