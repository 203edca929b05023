/*
 * Chooses a plan's corners from a search over whole-degree tables and an exactly computed
 * top-right corner. The searched corners are always returned and the exact corner is offered in
 * exact; it replaces the drawn top-right corner only when the search was accepted, both sides are
 * non-zero and, seen from the top-left corner, the two top-right corners lie more than
 * keptCornerDegrees apart.
 */
#include "corners/chosen_corners.h"

#include "corners/corner_search.h"
#include "geometry/checked_arithmetic.h"
#include "geometry/exact_corner.h"

#include <cmath>
#include <numbers>

namespace corners {

namespace {

// The angle at centre between the directions to a and to b, in degrees.
geometry::Extended DegreesApart(const geometry::TPlanPoint& centre, const geometry::TPlanPoint& a,
                                const geometry::TPlanPoint& b)
{
    const geometry::Extended ax = geometry::Extended{a.X} - centre.X;
    const geometry::Extended ay = geometry::Extended{a.Y} - centre.Y;
    const geometry::Extended bx = geometry::Extended{b.X} - centre.X;
    const geometry::Extended by = geometry::Extended{b.Y} - centre.Y;
    // atan2 of the absolute cross product and the dot product gives the unsigned angle, from 0 to
    // 180 degrees, without dividing by the lengths.
    const geometry::Extended radians = std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by);
    return radians * 180.0L / std::numbers::pi_v<geometry::Extended>;
}

} // namespace

ChosenCorners ChooseCorners(const geometry::Measurements& sides, double angle,
                            const geometry::WholeDegreeTables& tables)
{
    const CornerSearchResult search = SearchCorners(sides, angle, tables);
    // drawn starts as the searched corners; exact stays empty when no exact corner exists.
    ChosenCorners chosen{search.corners, std::nullopt};
    const geometry::TPlanCorners& searched = search.corners;
    const std::optional<geometry::TPlanPoint> exactCorner = geometry::ExactTopRightCorner(
        searched.TopLeft, searched.BottomRight, sides.top, sides.right);
    if (exactCorner) {
        chosen.exact = searched;
        chosen.exact->TopRight = *exactCorner;
    }

    // The order of the tests matters: *exactCorner is read only after it is known to exist.
    const bool keepSearched =
        !search.accepted || !exactCorner || sides.top == 0.0 || sides.right == 0.0 ||
        DegreesApart(searched.TopLeft, searched.TopRight, *exactCorner) <= keptCornerDegrees;
    if (!keepSearched)
        chosen.drawn.TopRight = *exactCorner;
    return chosen;
}

} // namespace corners
