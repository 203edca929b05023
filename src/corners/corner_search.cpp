#include "corners/corner_search.h"

#include "corners/circle_samples.h"
#include "corners/partner_run.h"
#include "corners/sample_gap.h"
#include "corners/upper_vector_halves.h"
#include "geometry/checked_arithmetic.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace corners {

CornerSearchResult SearchCorners(const geometry::Measurements& sides, double angle,
                                 const geometry::WholeDegreeTables& tables)
{
    const geometry::Extended L = sides.left;
    const geometry::Extended alpha = angle;

    CornerSearchResult result;
    geometry::TPlanCorners& corners = result.corners;
    corners.BottomLeft = {0.0, 0.0};
    corners.BottomRight = {sides.bottom, 0.0};
    corners.TopLeft = {geometry::HoldAsDouble(std::cos(alpha) * L),
                       geometry::HoldAsDouble(0.0L - std::sin(alpha) * L)};
    corners.TopRight = cornerNotFound;

    const geometry::TPlanPoint bottomRight = corners.BottomRight;
    const geometry::TPlanPoint topLeft = corners.TopLeft;

    // Both circles are sampled before the scan, so the scan itself only compares.
    const CircleSamples right = SampleCircle(bottomRight, sides.right, tables);
    const CircleSamples top = SampleCircle(topLeft, sides.top, tables);

    // A right-circle sample can only be accepted if it lies strictly above
    // the bottom line and strictly right of the top-left corner, whatever the
    // top-circle sample. Testing that once per sample rather than once per
    // pair leaves the scan the pairs that can win, in their scan order.
    std::vector<geometry::TPlanPoint> partners;
    partners.reserve(geometry::wholeDegreeCount);
    for (std::size_t i = 0; i < geometry::wholeDegreeCount; ++i)
        if (right.Y[i] < bottomRight.Y && right.X[i] > topLeft.X)
            partners.push_back({right.X[i], right.Y[i]});

    const std::vector<PartnerRun> runs = SplitIntoRuns(partners);

    // The scan looks only at the partners of each run within the tolerance
    // across from the top-circle sample, and that gives the scan of every pair:
    // a pair that fails a test changes nothing, so leaving it out changes
    // nothing either. The tolerance never rises (an accepted gap is at most the
    // tolerance, and rounding to double keeps that), so a partner beyond the
    // tolerance across when its run is reached fails the first test for the
    // rest of the row, and so does every partner after the first one past the
    // top-circle sample beyond the tolerance. Those looked at get every test in
    // scan order, so the same pairs are accepted in the same order.
    // The search runs right after drawing code; see ClearUpperVectorHalves.
    ClearUpperVectorHalves();
    double tolerance = startTolerance;
    for (std::size_t j = 0; j < geometry::wholeDegreeCount; ++j) {
        const double topX = top.X[j];
        const double topY = top.Y[j];
        for (const PartnerRun& run : runs) {
            for (const geometry::TPlanPoint& partner : run.FromWithinAcross(topX, tolerance)) {
                // Strict comparisons: a pair as good as the last accepted one
                // is accepted again, so the last equally good pair wins.
                if (GapExceeds(topX, partner.X, tolerance)) {
                    if (run.Past(topX, partner.X))
                        break;
                    continue;
                }
                if (GapExceeds(topY, partner.Y, tolerance))
                    continue;
                tolerance = static_cast<double>(SampleGap(topX, partner.X));
                corners.TopRight = {topX, topY};
                result.accepted = true;
            }
        }
    }
    result.tolerance = tolerance;
    return result;
}

} // namespace corners
