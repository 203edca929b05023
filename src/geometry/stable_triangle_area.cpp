/*
 * Computes a triangle's area by Heron's formula with the sides sorted largest first, or nothing
 * when they cannot close.
 */
#include "geometry/stable_triangle_area.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace geometry {

std::optional<Extended> StableTriangleArea(Extended a, Extended b, Extended c)
{
    std::array<Extended, 3> sides = {std::fabs(a), std::fabs(b), std::fabs(c)};
    std::sort(sides.begin(), sides.end(), std::greater<>());
    const Extended x = sides[0], y = sides[1], z = sides[2];
    const Extended product = (x + (y + z)) * (z - (x - y)) * (z + (x - y)) * (x + (y - z));
    // The negated test also refuses a NaN product, such as one from infinite sides.
    if (!(product >= 0.0L))
        return std::nullopt;
    return std::sqrt(product) / 4.0L;
}

} // namespace geometry
