#pragma once

#include "plan/polygon_plan.h"
#include "polygon/point.h"
#include "polygon/polygon_set.h"

#include <vector>

namespace polygon_window {

// The lines of each corner triangle as the plan draws them, not as sides:
// from the corner to its two marks and the cross piece between them. The
// places hold every point of the set, then the two marks of each corner
// triangle (the one towards the previous corner first); where they hold
// no marks yet, there are no lines.
std::vector<plan::PlanLength> CornerTriangleLines(const polygon::PolygonSet& set,
                                                  const std::vector<polygon::Point>& places);

} // namespace polygon_window
