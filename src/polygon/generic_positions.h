#pragma once

#include "polygon/framework.h"
#include "polygon/point.h"

#include <vector>

namespace polygon {

// Positions for the framework's points that satisfy no coincidence the
// lengths do not force: the set's points at random in the unit square, each
// mark at a random place on its side. From a fixed seed, so every run sees the
// same positions.
std::vector<Point> GenericPositions(const Framework& framework);

} // namespace polygon
