#pragma once

#include "geometry/checked_arithmetic.h"

#include <cmath>

namespace corners {

// The gap between two sample coordinates, formed in extended precision.
inline geometry::Extended SampleGap(double a, double b)
{
    return std::fabs(static_cast<geometry::Extended>(a) - b);
}

// Whether SampleGap(a, b) exceeds the tolerance, mostly without extended
// arithmetic: rounding keeps order and the tolerance is a double, so a gap
// formed in double precision lies on the same side of the tolerance as the
// extended one whenever it differs from it. Only a tie needs the extended gap.
inline bool GapExceeds(double a, double b, double tolerance)
{
    const double gap = std::fabs(a - b);
    // Most pairs of the scan lie farther apart, so that is asked first.
    if (gap > tolerance)
        return true;
    if (gap < tolerance)
        return false;
    return SampleGap(a, b) > tolerance;
}

} // namespace corners
