/*
 * Compares the land-register area with the computed one, accepting any difference up to twice the
 * computed area's uncertainty.
 */
#include "geometry/official_area.h"

#include <cmath>

namespace geometry {

OfficialAreaComparison CompareOfficialArea(const Estimate& area, double official)
{
    const double difference = official - area.value;
    return {official, difference, std::fabs(difference) <= 2.0 * area.uncertainty};
}

} // namespace geometry
