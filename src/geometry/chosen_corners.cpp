/*
 * Chooses the plot corners to draw. It runs the sampled corner search and computes the closed-form
 * top-right corner from the searched top left and bottom right. The exact plot is kept for the
 * caller. It replaces the drawn top-right corner only when the search accepted a corner and, seen
 * from top left, the two corners are more than keptCornerDegrees apart.
 */
#include "geometry/chosen_corners.h"

#include "geometry/checked_arithmetic.h"
#include "geometry/corner_search.h"
#include "geometry/exact_corner.h"

#include <cmath>
#include <numbers>

namespace geometry {

namespace {

// The angle at centre between the directions to a and to b, in degrees.
Extended DegreesApart(const TPlanPoint& centre, const TPlanPoint& a, const TPlanPoint& b)
{
    const Extended ax = Extended{a.X} - centre.X;
    const Extended ay = Extended{a.Y} - centre.Y;
    const Extended bx = Extended{b.X} - centre.X;
    const Extended by = Extended{b.Y} - centre.Y;
    // Using |cross| and the dot product gives the unsigned angle, from 0 to 180. For example, a =
    // (1,0) and b = (0,1) give atan2(1, 0), which is 90°.
    const Extended radians = std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by);
    return radians * 180.0L / std::numbers::pi_v<Extended>;
}

} // namespace

ChosenCorners ChooseCorners(const Measurements& sides, double angle,
                            const WholeDegreeTables& tables)
{
    const CornerSearchResult search = SearchCorners(sides, angle, tables);
    // The drawn corners start as the searched ones.
    ChosenCorners chosen{search.corners, std::nullopt};
    const TPlanCorners& searched = search.corners;
    const std::optional<TPlanPoint> exactCorner =
        ExactTopRightCorner(searched.TopLeft, searched.BottomRight, sides.top, sides.right);
    if (exactCorner) {
        chosen.exact = searched;
        chosen.exact->TopRight = *exactCorner;
    }

    // A zero top or right side also keeps the searched corner.
    const bool keepSearched =
        !search.accepted || !exactCorner || sides.top == 0.0 || sides.right == 0.0 ||
        DegreesApart(searched.TopLeft, searched.TopRight, *exactCorner) <= keptCornerDegrees;
    if (!keepSearched)
        chosen.drawn.TopRight = *exactCorner;
    return chosen;
}

} // namespace geometry
