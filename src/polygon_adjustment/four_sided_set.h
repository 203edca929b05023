#pragma once

#include "accuracy/repeated_reading.h"
#include "geometry/measurements.h"
#include "polygon/polygon_set.h"

#include <optional>
#include <span>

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
// at the bottom-left corner, then the check diagonals that were taped, then
// every repeated reading of a side or a check diagonal as a length of its
// own. A polygon set holds one reading of each piece of a corner triangle,
// so repeats of those are left out (see RepeatsCornerTriangle).
polygon::PolygonSet FourSidedSet(const geometry::Measurements& readings,
                                 const CheckDiagonals& checks = {},
                                 std::span<const accuracy::RepeatedReading> repeats = {});

// Whether the repeat is of a piece of the corner triangle: the two partial
// lengths or the cross piece.
bool RepeatsCornerTriangle(const accuracy::RepeatedReading& repeat);

} // namespace polygon_adjustment
