/*
 * Picks, from one observation's row of w-test correlations, the others whose absolute correlation
 * reaches inseparableCorrelation, strongest first.
 */
#include "adjustment/inseparable_observations.h"

#include "adjustment/testing_parameters.h"

#include <algorithm>
#include <cmath>

namespace adjustment {

std::vector<ObservationId> InseparableFrom(ObservationId observation,
                                           const std::vector<double>& correlations)
{
    std::vector<ObservationId> partners;
    for (std::size_t j = 0; j < correlations.size(); ++j)
        if (j != observation.index && std::abs(correlations[j]) >= inseparableCorrelation)
            partners.push_back(ObservationId{j});
    // A stable sort keeps equal magnitudes in index order. For example, |ρ| of 0.97, 0.99 and 0.97
    // at indices 2, 5 and 7 gives 5, 2, 7.
    std::stable_sort(partners.begin(), partners.end(), [&](ObservationId a, ObservationId b) {
        return std::abs(correlations[a.index]) > std::abs(correlations[b.index]);
    });
    return partners;
}

} // namespace adjustment
