#include "geometry/plot_calculation.h"

#include "geometry/checked_arithmetic.h"

#include <cmath>
#include <numbers>

namespace geometry {
namespace {

constexpr Extended pi = std::numbers::pi_v<Extended>;

// Heron's radicand ((s - a) * s) * (s - b) * (s - c), in the order the
// program has always multiplied it.
Extended HeronRadicand(Extended s, Extended a, Extended b, Extended c)
{
    return (((s - a) * s) * (s - b)) * (s - c);
}

} // namespace

PlotCalculation::PlotCalculation(const Measurements& m)
{
    const Extended L = m.left;
    const Extended B = m.bottom;
    const Extended T = m.top;
    const Extended R = m.right;
    const Extended q = m.crossPiece;
    const Extended u = m.partBottom;
    const Extended p = m.partLeft;

    // Law of cosines in the small triangle at the bottom-left corner.
    const Extended c =
        HoldAsDouble(CheckedQuotient((p * p + u * u) - q * q, (2.0L * p) * u));

    const Extended d = HoldAsDouble(CheckedSqrt((L * L + B * B) - ((2.0L * L) * B) * c));
    diagonal_ = static_cast<double>(d);

    const Extended s1 = HoldAsDouble(((L + d) + B) / 2.0L);
    const Extended a1 = HoldAsDouble(CheckedSqrt(HeronRadicand(s1, L, d, B)));

    const Extended s2 = HoldAsDouble(((T + R) + d) / 2.0L);
    const Extended a2 = CheckedSqrt(HeronRadicand(s2, T, R, d));

    area_ = HoldAsDouble(static_cast<Extended>(RoundHalfEven((a2 + a1) * 100.0L)) / 100.0L);

    // arccos c, taken as the two-argument arctangent as the program always has.
    angle_ = HoldAsDouble(std::atan2(CheckedSqrt(1.0L - c * c), c));
}

double PlotCalculation::AngleDegrees() const
{
    const Extended degrees = (static_cast<Extended>(angle_) * 180.0L) / pi;
    return HoldAsDouble(static_cast<Extended>(RoundHalfEven(degrees * 10.0L)) / 10.0L);
}

double PlotCalculation::RoundedDiagonal() const
{
    return HoldAsDouble(
        static_cast<Extended>(RoundHalfEven(static_cast<Extended>(diagonal_) * 100.0L)) / 100.0L);
}

} // namespace geometry
