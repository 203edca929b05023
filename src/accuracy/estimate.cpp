#include "accuracy/estimate.h"

#include "text/round_to_decimals.h"

#include <cmath>

namespace accuracy {

RoundedEstimate RoundForDisplay(const Estimate& estimate)
{
    const double u = std::fabs(estimate.uncertainty);
    int decimals = 2;
    if (u > 0.0 && std::isfinite(u)) {
        decimals = 1 - static_cast<int>(std::floor(std::log10(u)));
        // 0.0999 rounds to 0.100 at three decimals: one place less keeps
        // two significant digits.
        if (std::round(u * std::pow(10.0L, static_cast<long double>(decimals))) >= 100.0L)
            --decimals;
    }
    return {text::RoundToDecimals(estimate.value, decimals), text::RoundToDecimals(u, decimals),
            text::RoundToDecimals(coverageFactor * u, decimals), decimals};
}

} // namespace accuracy
