#pragma once

#include "geometry/plan_corners.h"

#include <optional>

namespace geometry {

// The top-right corner in closed form: of the two points where the circle of
// radius top around topLeft meets the circle of radius right around
// bottomRight, the one that lies across the line from topLeft to bottomRight
// from the bottom-left corner (the origin). That is the plot whose area the
// calculation adds up from its two triangles. Empty when the circles do not
// meet or share their centre. The radii count by their size, as the corner
// search's samples do.
std::optional<TPlanPoint> ExactTopRightCorner(const TPlanPoint& topLeft,
                                              const TPlanPoint& bottomRight, double top,
                                              double right);

} // namespace geometry
