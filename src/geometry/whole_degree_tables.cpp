/*
 * Fills the sine and cosine of each whole degree from 0 to 360, computing in extended precision
 * and rounding each value to double once.
 */
#include "geometry/whole_degree_tables.h"

#include "geometry/checked_arithmetic.h"

#include <cmath>
#include <numbers>

namespace geometry {

WholeDegreeTables MakeWholeDegreeTables()
{
    WholeDegreeTables tables;
    for (int i = 0; i < wholeDegreeCount; ++i) {
        const Extended x = (static_cast<Extended>(i) * std::numbers::pi_v<Extended>) / 180.0L;
        tables.sine[static_cast<std::size_t>(i)] = static_cast<double>(std::sin(x));
        tables.cosine[static_cast<std::size_t>(i)] = static_cast<double>(std::cos(x));
    }
    return tables;
}

} // namespace geometry
