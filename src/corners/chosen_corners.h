#pragma once

#include "geometry/measurements.h"
#include "geometry/plan_corners.h"
#include "geometry/whole_degree_tables.h"

#include <optional>

namespace corners {

// How far, as an angle around the top-left corner, the searched corner may
// lie from the exact one and still be drawn: within it the plan looks as it
// always has, beyond it the search has strayed.
constexpr double keptCornerDegrees = 2.0;

// The corners of one plot for every target that shows it.
struct ChosenCorners {
    // Screen and printer: the corner search's top-right corner where it is
    // close to the exact one (or where there is nothing better), else the
    // exact corner.
    geometry::TPlanCorners drawn;
    // All four corners with the exact top-right corner, for drawings at a
    // true scale; empty where the two circles do not meet.
    std::optional<geometry::TPlanCorners> exact;
};

// The one decision on the top-right corner that the screen, the printer and
// the export share. The search's corner is kept bit for bit when it accepted
// no pair, when top or right is 0, when the circles do not meet, and when it
// lies within keptCornerDegrees of the exact corner; otherwise the sampled
// search has ended on the mirror image or elsewhere on the circle, and the
// exact corner is drawn, so that the outline holds the area that is printed
// beside it. Raises FloatOverflow as the search does.
ChosenCorners ChooseCorners(const geometry::Measurements& sides, double angle,
                            const geometry::WholeDegreeTables& tables);

} // namespace corners
