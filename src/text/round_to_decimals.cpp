#include "text/round_to_decimals.h"

#include <cmath>

namespace text {

double RoundToDecimals(double value, int decimals)
{
    // Powers of ten up to 10^27 are exact in the 64-bit mantissa; dividing
    // by one rather than multiplying by its inexact inverse keeps tens and
    // hundreds exact too.
    const long double scale = std::pow(10.0L, static_cast<long double>(std::abs(decimals)));
    const long double rounded =
        decimals >= 0 ? std::round(value * scale) / scale : std::round(value / scale) * scale;
    const double held = static_cast<double>(rounded);
    return std::isfinite(held) ? held + 0.0 : value;
}

} // namespace text
