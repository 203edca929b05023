#pragma once

#include "plan/canvas.h"
#include "plan/plan_target.h"

namespace plan {

// The plan in a paint box of that size in pixels: 30 pixels free on the
// left, on the right and below, 90 above for the heading (its top at 10) and
// the area line (its top at 40). A box 60 pixels wide or less, or 120 high
// or less, gives a room of zero or less, used as it is.
TPlanTarget ScreenTarget(Canvas& canvas, int width, int height);

} // namespace plan
