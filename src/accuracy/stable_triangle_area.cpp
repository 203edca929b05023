/*
 * Computes a triangle's area from its sides by Heron's formula, with the sides sorted largest
 * first and the brackets kept so that needle shapes do not cancel.
 */
#include "accuracy/stable_triangle_area.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace accuracy {

std::optional<geometry::Extended> StableTriangleArea(geometry::Extended a, geometry::Extended b,
                                                     geometry::Extended c)
{
    std::array<geometry::Extended, 3> sides = {std::fabs(a), std::fabs(b), std::fabs(c)};
    std::sort(sides.begin(), sides.end(), std::greater<>());
    const geometry::Extended x = sides[0], y = sides[1], z = sides[2];
    const geometry::Extended product =
        (x + (y + z)) * (z - (x - y)) * (z + (x - y)) * (x + (y - z));
    // Example: sides 5, 4, 3 give 12·2·4·6 = 576, √576/4 = 6. A negative or NaN product yields
    // empty.
    if (!(product >= 0.0L))
        return std::nullopt;
    return std::sqrt(product) / 4.0L;
}

} // namespace accuracy
