#pragma once

#include "geometry/measurements.h"
#include "polygon/polygon_set.h"

#include <optional>

namespace polygon_adjustment {

// The corners of a four-sided plot in a polygon set, counterclockwise from
// the bottom-left corner, as the main window's plan shows them.
enum FourSidedCorner : polygon::PointId { bottomLeft = 0, bottomRight = 1, topRight = 2, topLeft = 3 };

// The check diagonals a user may have taped on a four-sided plot, metres.
struct CheckDiagonals {
    std::optional<double> topLeftToBottomRight;
    std::optional<double> bottomLeftToTopRight;
};

// The seven readings of a four-sided plot as a polygon set: corners A to D
// from the bottom left counterclockwise, the four sides, the corner triangle
// at the bottom-left corner, then the check diagonals that were taped.
polygon::PolygonSet FourSidedSet(const geometry::Measurements& readings,
                                 const CheckDiagonals& checks = {});

} // namespace polygon_adjustment
