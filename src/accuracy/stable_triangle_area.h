#pragma once

#include "geometry/checked_arithmetic.h"

#include <optional>

namespace accuracy {

// The area of a triangle from its sides by Heron's formula in Kahan's stable
// form (sides sorted, every bracket kept), accurate also for needles whose
// plain formula cancels to nothing. The sides count by their size. Empty
// when they form no triangle; 0 for a flat one.
std::optional<geometry::Extended> StableTriangleArea(geometry::Extended a, geometry::Extended b,
                                                     geometry::Extended c);

} // namespace accuracy
