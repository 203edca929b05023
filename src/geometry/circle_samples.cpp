/*
 * Samples a circle at each whole degree of the tables; HoldAsDouble raises FloatOverflow for a
 * point beyond the double range.
 */
#include "geometry/circle_samples.h"

#include "geometry/checked_arithmetic.h"

#include <cstddef>

namespace geometry {

CircleSamples SampleCircle(const TPlanPoint& centre, double radius,
                           const WholeDegreeTables& tables)
{
    const Extended r = radius;
    CircleSamples samples;
    for (std::size_t i = 0; i < wholeDegreeCount; ++i) {
        samples.X[i] = HoldAsDouble(r * tables.cosine[i] + centre.X);
        // The sine is subtracted, as in the corner search's own sampling.
        samples.Y[i] = HoldAsDouble(centre.Y - r * tables.sine[i]);
    }
    return samples;
}

} // namespace geometry
