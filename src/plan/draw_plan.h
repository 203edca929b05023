#pragma once

#include "geometry/plan_corners.h"
#include "plan/plan_content.h"
#include "plan/plan_target.h"

namespace plan {

// Draws the labelled plan of the plot on the target's canvas: the plot fitted
// undistorted into the target's room, its outline, the diagonal when asked
// for, the heading, the area line and the labels of the sides, the diagonal
// and the angle. The caller has made the canvas brush white and solid; the
// pen colour and the fonts are set here. Nothing is validated: corners far
// off are drawn far off, and the target cuts them.
void DrawPlan(const TPlanTarget& target, const geometry::TPlanCorners& corners,
              const PlanContent& content);

} // namespace plan
