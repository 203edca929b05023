/*
 * Turns a centre and a radius into the circle's samples at each whole degree, reading cosine and
 * sine from the shared tables.
 */
#include "corners/circle_samples.h"

#include "geometry/checked_arithmetic.h"

#include <cstddef>

namespace corners {

CircleSamples SampleCircle(const geometry::TPlanPoint& centre, double radius,
                           const geometry::WholeDegreeTables& tables)
{
    const geometry::Extended r = radius;
    CircleSamples samples;
    for (std::size_t i = 0; i < geometry::wholeDegreeCount; ++i) {
        samples.X[i] = geometry::HoldAsDouble(r * tables.cosine[i] + centre.X);
        // The sine term is subtracted because Y grows downwards, so degree 90 lands above the
        // centre.
        samples.Y[i] = geometry::HoldAsDouble(centre.Y - r * tables.sine[i]);
    }
    return samples;
}

} // namespace corners
