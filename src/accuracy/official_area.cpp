/*
 * Compares the register's area with the computed one: it agrees within coverageFactor standard
 * uncertainties.
 */
#include "accuracy/official_area.h"

#include <cmath>

namespace accuracy {

OfficialAreaComparison CompareOfficialArea(const Estimate& area, double official)
{
    const double difference = official - area.value;
    return {official, difference, std::fabs(difference) <= coverageFactor * area.uncertainty};
}

} // namespace accuracy
