/*
 * These helpers compute in extended precision and throw the program's FloatError types instead of
 * yielding NaN, an infinity from division by zero, or an integer out of range.
 */
#include "geometry/checked_arithmetic.h"

#include "geometry/float_errors.h"

#include <cmath>

namespace geometry {

Extended CheckedQuotient(Extended numerator, Extended denominator)
{
    // NaN is checked first, so NaN/0 raises InvalidOperation rather than DivisionByZero.
    if (std::isnan(numerator) || std::isnan(denominator))
        throw InvalidOperation();
    if (denominator == 0.0L) {
        if (numerator == 0.0L)
            throw InvalidOperation();
        throw DivisionByZero();
    }
    return numerator / denominator;
}

Extended CheckedSqrt(Extended radicand)
{
    // -0.0 passes, because it does not compare below 0.
    if (std::isnan(radicand) || radicand < 0.0L)
        throw InvalidOperation();
    return std::sqrt(radicand);
}

std::int64_t RoundHalfEven(Extended value)
{
    // The default rounding mode is to nearest, ties to even.
    const Extended rounded = std::nearbyint(value);
    constexpr Extended lowest = -9223372036854775808.0L;
    constexpr Extended highest = 9223372036854775807.0L;
    // Written negated so that a NaN, for which both comparisons are false, is rejected as well.
    if (!(rounded >= lowest && rounded <= highest))
        throw InvalidOperation();
    return static_cast<std::int64_t>(rounded);
}

} // namespace geometry
