#pragma once

#include "geometry/float_errors.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace geometry {

// Intermediate results are formed in 80-bit extended precision; the plot's
// figures rely on its 64-bit mantissa (d * 100 of a double is exact in it).
static_assert(std::numeric_limits<long double>::digits == 64,
              "Parzello needs 80-bit extended precision for long double");

using Extended = long double;

// Rounds to double where the program holds a value; a result beyond the double
// range raises FloatOverflow. Inline, because the corner search holds each of
// its 722 samples through it.
inline double HoldAsDouble(Extended value)
{
    if (std::isnan(value))
        throw InvalidOperation();
    const double held = static_cast<double>(value);
    if (std::isinf(held))
        throw FloatOverflow();
    return held;
}

// numerator / denominator; 0/0 (or NaN) raises InvalidOperation, x/0 DivisionByZero.
Extended CheckedQuotient(Extended numerator, Extended denominator);

// A negative radicand raises InvalidOperation.
Extended CheckedSqrt(Extended radicand);

// Nearest whole number, halves to the even neighbour, as a signed 64-bit
// integer; a value outside that range (or NaN) raises InvalidOperation.
std::int64_t RoundHalfEven(Extended value);

} // namespace geometry
