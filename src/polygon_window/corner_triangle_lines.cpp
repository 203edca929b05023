/*
 * Turns each corner triangle of the set into three plan lines. The places hold the set's points
 * first, then each triangle's two marks in triangle order, so the marks of triangle t sit at
 * PointCount()+2t and PointCount()+2t+1.
 */
#include "polygon_window/corner_triangle_lines.h"

namespace polygon_window {

std::vector<plan::PlanLength> CornerTriangleLines(const polygon::PolygonSet& set,
                                                  const std::vector<polygon::Point>& places)
{
    std::vector<plan::PlanLength> lines;
    // For example, 5 points and 2 corner triangles need at least 9 places; with fewer, the result
    // is no lines at all.
    if (places.size() < set.PointCount() + 2 * set.cornerTriangles.size())
        return lines;
    const auto at = [&](std::size_t index) {
        return plan::PlotPlace{places[index].x, places[index].y};
    };
    for (std::size_t t = 0; t < set.cornerTriangles.size(); ++t) {
        const plan::PlotPlace corner = at(set.cornerTriangles[t].corner);
        const plan::PlotPlace towardsPrevious = at(set.PointCount() + 2 * t);
        const plan::PlotPlace towardsNext = at(set.PointCount() + 2 * t + 1);
        lines.push_back({corner, towardsPrevious, false, false, {}});
        lines.push_back({corner, towardsNext, false, false, {}});
        lines.push_back({towardsPrevious, towardsNext, false, false, {}});
    }
    return lines;
}

} // namespace polygon_window
