/*
 * Flips each point's y so that the polygon's places in metres follow the sheet's downward Y axis.
 */
#include "sheet/true_scale_polygon.h"

namespace sheet {

std::vector<geometry::TPlanPoint> PlacesYDown(const TrueScalePolygon& polygon)
{
    std::vector<geometry::TPlanPoint> places;
    places.reserve(polygon.points.size());
    for (const plan::PlanPoint& point : polygon.points)
        places.push_back({point.place.x, -point.place.y});
    return places;
}

} // namespace sheet
