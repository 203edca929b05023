#pragma once

#include "geometry/checked_arithmetic.h"
#include "geometry/measurements.h"

namespace accuracy {

// The angle at the bottom-left corner and the diagonal from top left to
// bottom right in extended precision, unrounded, in forms that do not cancel
// for needle-shaped triangles.
struct PlotShape {
    // cos α by the law of cosines in the corner triangle; outside [−1, 1]
    // where that triangle cannot close.
    geometry::Extended cosine = 0.0L;
    // sin α ≥ 0 from the corner triangle's stable area; 0 where it is flat
    // or cannot close.
    geometry::Extended sine = 0.0L;
    // The diagonal; 0 where the corner triangle cannot close.
    geometry::Extended diagonal = 0.0L;
};

// Requires finite readings and partial lengths other than 0.
PlotShape ShapeOf(const geometry::Measurements& m);

} // namespace accuracy
