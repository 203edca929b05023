#include "geometry/corner_search.h"

#include "geometry/checked_arithmetic.h"

#include <cmath>
#include <cstddef>

namespace geometry {

CornerSearchResult SearchCorners(const Measurements& sides, double angle,
                                 const WholeDegreeTables& tables)
{
    const Extended L = sides.left;
    const Extended R = sides.right;
    const Extended T = sides.top;
    const Extended alpha = angle;

    CornerSearchResult result;
    TPlanCorners& corners = result.corners;
    corners.BottomLeft = {0.0, 0.0};
    corners.BottomRight = {sides.bottom, 0.0};
    corners.TopLeft = {HoldAsDouble(std::cos(alpha) * L), HoldAsDouble(0.0L - std::sin(alpha) * L)};
    corners.TopRight = cornerNotFound;

    const TPlanPoint bottomRight = corners.BottomRight;
    const TPlanPoint topLeft = corners.TopLeft;

    // The right circle's samples are made once, so the scan itself only compares.
    WholeDegreeTable rightX{};
    WholeDegreeTable rightY{};
    for (std::size_t i = 0; i < wholeDegreeCount; ++i) {
        rightX[i] = HoldAsDouble(R * tables.cosine[i] + bottomRight.X);
        rightY[i] = HoldAsDouble(bottomRight.Y - R * tables.sine[i]);
    }

    double tolerance = startTolerance;
    for (std::size_t j = 0; j < wholeDegreeCount; ++j) {
        const double topX = HoldAsDouble(T * tables.cosine[j] + topLeft.X);
        const double topY = HoldAsDouble(topLeft.Y - T * tables.sine[j]);
        for (std::size_t i = 0; i < wholeDegreeCount; ++i) {
            const Extended gapX = std::fabs(static_cast<Extended>(topX) - rightX[i]);
            // Strict comparisons: a pair as good as the last accepted one is
            // accepted again, so the last equally good pair wins.
            if (gapX > tolerance)
                continue;
            if (std::fabs(static_cast<Extended>(topY) - rightY[i]) > tolerance)
                continue;
            if (rightY[i] >= bottomRight.Y) // not strictly above the bottom line
                continue;
            if (rightX[i] <= topLeft.X) // not strictly right of the top-left corner
                continue;
            tolerance = static_cast<double>(gapX);
            corners.TopRight = {topX, topY};
        }
    }
    result.tolerance = tolerance;
    return result;
}

} // namespace geometry
