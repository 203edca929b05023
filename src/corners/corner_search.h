#pragma once

#include "geometry/measurements.h"
#include "geometry/plan_corners.h"
#include "geometry/whole_degree_tables.h"

namespace corners {

// Where nothing is accepted, the top-right corner stays here: one metre right
// of the bottom-left corner and one metre below the bottom line.
constexpr geometry::TPlanPoint cornerNotFound{1.0, 1.0};

// The gap a pair of samples may start with, in metres: pairs farther apart
// than this are never accepted, even when they are the best there are.
constexpr double startTolerance = 1000.0;

struct CornerSearchResult {
    geometry::TPlanCorners corners;
    // The horizontal gap of the last accepted pair, or startTolerance when no
    // pair was accepted.
    double tolerance = startTolerance;
    // Whether any pair was accepted; if not, the top-right corner is cornerNotFound.
    bool accepted = false;
};

// Finds the top-right corner, R from the bottom-right corner and T from the
// top-left one, by sampling both circles at the whole degrees instead of
// intersecting them: of all pairs whose gaps stay within a shrinking
// tolerance, the last one in scan order wins, and its sample of the top
// circle becomes the corner. Only left, bottom, right and top of the
// measurements are used; angle is the one at the bottom-left corner in
// radians. Lengths whose sums leave the double range raise FloatOverflow.
CornerSearchResult SearchCorners(const geometry::Measurements& sides, double angle,
                                 const geometry::WholeDegreeTables& tables);

} // namespace corners
