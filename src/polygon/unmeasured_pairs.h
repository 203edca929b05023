#pragma once

#include "polygon/polygon_set.h"

#include <utility>
#include <vector>

namespace polygon {

// Every pair of the set's points not measured yet, in the order a surveyor
// would add them: sides, then diagonals from the shortest way round, then
// ties to helper points, then between helper points.
std::vector<std::pair<PointId, PointId>> UnmeasuredPairsInOrder(const PolygonSet& set);

} // namespace polygon
