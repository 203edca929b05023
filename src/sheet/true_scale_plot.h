#pragma once

#include "geometry/measurements.h"
#include "geometry/plan_corners.h"
#include "plan/plan_content.h"

namespace sheet {

// One plot as every drawing at a true scale takes it: calculated afresh
// from the seven lengths, with the exact corners.
struct TrueScalePlot {
    geometry::Measurements lengths;
    double angle = 0.0; // at the bottom-left corner, in radians, unrounded
    double area = 0.0;  // in square metres, rounded to 0.01
    geometry::TPlanCorners corners;
    plan::PlanContent content;
};

// Calculates as "Berechnen" does and takes the exact corners. The
// presentation gives the diagonal switch, the heading, the label font and
// the decimal separator; its lengths and figures are filled in here, while
// the area line is the caller's to word once the area is known. Throws
// the calculation's FloatError for an impossible set, and InvalidOperation
// where the circles of the top-right corner should yet not meet.
TrueScalePlot CalculateTrueScalePlot(const geometry::Measurements& lengths,
                                     plan::PlanContent presentation);

} // namespace sheet
