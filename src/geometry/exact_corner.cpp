#include "geometry/exact_corner.h"

#include "geometry/checked_arithmetic.h"

#include <cmath>

namespace geometry {

namespace {

// Which side of the line from a to b the point p lies on, as the sign of the
// cross product (b − a) × (p − a).
Extended Side(const TPlanPoint& a, const TPlanPoint& b, Extended pX, Extended pY)
{
    return (Extended{b.X} - a.X) * (pY - a.Y) - (Extended{b.Y} - a.Y) * (pX - a.X);
}

} // namespace

std::optional<TPlanPoint> ExactTopRightCorner(const TPlanPoint& topLeft,
                                              const TPlanPoint& bottomRight, double top,
                                              double right)
{
    const Extended dx = Extended{bottomRight.X} - topLeft.X;
    const Extended dy = Extended{bottomRight.Y} - topLeft.Y;
    const Extended distance = std::hypot(dx, dy);
    if (!(distance > 0.0L) || !std::isfinite(distance))
        return std::nullopt;
    const Extended t = std::fabs(Extended{top});
    const Extended r = std::fabs(Extended{right});
    // Along the line from top left: how far to the chord, and half the chord.
    const Extended along = ((t * t - r * r) + distance * distance) / (2.0L * distance);
    const Extended halfChordSquared = t * t - along * along;
    if (!(halfChordSquared >= 0.0L) || !std::isfinite(halfChordSquared))
        return std::nullopt;
    const Extended halfChord = std::sqrt(halfChordSquared);

    const Extended ux = dx / distance;
    const Extended uy = dy / distance;
    const Extended footX = topLeft.X + along * ux;
    const Extended footY = topLeft.Y + along * uy;
    // The two candidates lie on either side of the line; the one whose side
    // differs from the origin's is the plot's corner.
    const Extended firstX = footX - halfChord * uy;
    const Extended firstY = footY + halfChord * ux;
    const Extended secondX = footX + halfChord * uy;
    const Extended secondY = footY - halfChord * ux;
    const bool originPositive = Side(topLeft, bottomRight, 0.0L, 0.0L) > 0.0L;
    const bool firstPositive = Side(topLeft, bottomRight, firstX, firstY) > 0.0L;
    if (firstPositive != originPositive)
        return TPlanPoint{static_cast<double>(firstX), static_cast<double>(firstY)};
    return TPlanPoint{static_cast<double>(secondX), static_cast<double>(secondY)};
}

} // namespace geometry
