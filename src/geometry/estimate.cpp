/*
 * Rounds an estimate for display to two significant digits of its uncertainty, giving value,
 * uncertainty and doubled uncertainty the same number of decimals.
 */
#include "geometry/estimate.h"

#include <cmath>

namespace geometry {
namespace {

double RoundToDecimals(double value, int decimals)
{
    const long double scale = std::pow(10.0L, static_cast<long double>(decimals));
    return static_cast<double>(std::round(value * scale) / scale);
}

} // namespace

RoundedEstimate RoundForDisplay(const Estimate& estimate)
{
    const double u = std::fabs(estimate.uncertainty);
    // A zero, NaN or infinite uncertainty keeps two decimals.
    int decimals = 2;
    if (u > 0.0 && std::isfinite(u)) {
        // For example, u = 0.0234 has a floor of log10 equal to -2, which gives 3 decimals and
        // 0.023. For u = 0.0999, 99.9 rounds to 100, so the check below drops to 2 decimals,
        // giving 0.10.
        decimals = 1 - static_cast<int>(std::floor(std::log10(u)));
        // 0.0999 rounds to 0.100 at three decimals: one place less keeps
        // two significant digits.
        if (std::round(u * std::pow(10.0L, static_cast<long double>(decimals))) >= 100.0L)
            --decimals;
    }
    return {RoundToDecimals(estimate.value, decimals), RoundToDecimals(u, decimals),
            RoundToDecimals(2.0 * u, decimals), decimals};
}

} // namespace geometry
