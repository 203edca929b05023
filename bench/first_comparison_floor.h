#pragma once

#include "geometry/whole_degree_tables.h"

#include <cstddef>

// The least any scan of the sample pairs costs: the first comparison of the
// corner search, the horizontal gap against the tolerance, for every pair of
// a top-circle and a right-circle sample, and nothing else. Returns how many
// pairs lie within the tolerance, so that the work cannot be left out.
std::size_t PairsWithinAcross(const geometry::WholeDegreeTable& topX,
                              const geometry::WholeDegreeTable& rightX, double tolerance);
