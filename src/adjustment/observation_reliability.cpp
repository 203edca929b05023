/*
 * Derives an observation's error deviation and minimal detectable bias from its test weight,
 * meaningful only when Checked holds.
 */
#include "adjustment/observation_reliability.h"

#include "adjustment/testing_parameters.h"

#include <cmath>

namespace adjustment {

bool ObservationReliability::Checked() const
{
    return redundancy >= smallestCheckedRedundancy && testWeight > 0.0;
}

double ObservationReliability::EstimatedErrorDeviation() const
{
    // Needs a positive test weight, which Checked requires.
    return 1.0 / std::sqrt(testWeight);
}

double ObservationReliability::MinimalDetectableBias() const
{
    return nonCentrality * EstimatedErrorDeviation();
}

} // namespace adjustment
