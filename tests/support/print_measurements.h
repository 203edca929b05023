#pragma once

#include "geometry/measurements.h"

#include <ostream>

namespace geometry {

// How GoogleTest shows a measurement set in a failing case: the seven
// lengths by name, rather than the struct's raw bytes.
void PrintTo(const Measurements& m, std::ostream* out);

} // namespace geometry
