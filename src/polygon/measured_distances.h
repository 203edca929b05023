#pragma once

#include "polygon/polygon_set.h"
#include "polygon/start_problem.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace polygon {

struct Neighbour {
    PointId point = 0;
    double distance = 0.0;
};

// The distances the start values are built from, for each of the set's
// points: the mean of each measured pair's readings, and across each corner
// triangle's corner the distance between its neighbours where both its sides
// are measured and that distance is not (law of cosines; the angle is the
// corner triangle's).
struct MeasuredDistances {
    std::vector<std::vector<Neighbour>> neighbours;
    // A corner triangle that cannot close.
    std::optional<StartProblem> problem;
};

MeasuredDistances MeasureDistances(const PolygonSet& set);

} // namespace polygon
