#pragma once

#include "adjustment/network.h"

#include <vector>

namespace adjustment {

// The other observations whose w-tests correlate with this one's by
// |ρ| ≥ inseparableCorrelation, from its row of correlations, strongest
// first (ties in the network's order). Direct correlations only: two
// observations that each correlate with a third need not with each other.
std::vector<ObservationId> InseparableFrom(ObservationId observation,
                                           const std::vector<double>& correlations);

} // namespace adjustment
