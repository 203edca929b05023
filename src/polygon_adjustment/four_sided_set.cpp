#include "polygon_adjustment/four_sided_set.h"

namespace polygon_adjustment {

polygon::PolygonSet FourSidedSet(const geometry::Measurements& readings,
                                 const CheckDiagonals& checks)
{
    polygon::PolygonSet set;
    set.corners = {"A", "B", "C", "D"};
    set.lengths = {
        {bottomLeft, bottomRight, readings.bottom},
        {bottomRight, topRight, readings.right},
        {topRight, topLeft, readings.top},
        {topLeft, bottomLeft, readings.left},
    };
    // The previous corner of the bottom-left one is the top-left corner.
    set.cornerTriangles = {
        {bottomLeft, readings.partLeft, readings.partBottom, readings.crossPiece}};
    if (checks.topLeftToBottomRight)
        set.lengths.push_back({topLeft, bottomRight, *checks.topLeftToBottomRight});
    if (checks.bottomLeftToTopRight)
        set.lengths.push_back({bottomLeft, topRight, *checks.bottomLeftToTopRight});
    return set;
}

} // namespace polygon_adjustment
