#pragma once

#include "polygon/point.h"
#include "polygon/polygon_set.h"

#include <span>

namespace polygon {

// Below this ratio of the smallest to the largest singular value a solved
// set counts as only nearly fixed ("fast beweglich"). The rows of the
// rigidity matrix are free of units, so 1/ratio is how much more a point can
// move than the lengths change, in the worst direction against the best: at
// 0.01 a slip of 1 cm in one reading can move a corner by a metre while the
// other lengths barely notice, as in a triangle 50 times longer than high.
inline constexpr double nearlyFlexibleRatio = 0.01;

// How firmly the lengths hold the shape at the solved positions (one per
// framework point: the set's points, then the marks, as FindStartValues
// gives them): the smallest singular value of the rigidity matrix that is not
// a rigid motion, relative to the largest. 0 where the set is not fixed at
// all there. Requires a set without problems.
double StiffnessAt(const PolygonSet& set, std::span<const Point> positions);

inline bool IsNearlyFlexible(double stiffness)
{
    return stiffness < nearlyFlexibleRatio;
}

} // namespace polygon
