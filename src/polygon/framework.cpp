/*
 * Builds a framework of points and bars from a polygon set. Each distinct measured pair becomes
 * one bar, whatever the order of its ends. Each corner triangle adds three bars, joining the
 * corner to its two marks and the marks to each other. It also adds two marks, each tying one of
 * the triangle's marks to the corner and the neighbouring corner on its side.
 */
#include "polygon/framework.h"

#include <algorithm>
#include <set>
#include <utility>

namespace polygon {

Framework FrameworkOf(const PolygonSet& set)
{
    Framework framework;
    framework.pointCount = FrameworkPointCount(set);
    std::set<std::pair<std::size_t, std::size_t>> measuredPairs;
    for (const Length& length : set.lengths) {
        // Ordering the ends makes (3,1) and (1,3) the same bar, and repeated measurements of a
        // pair add no second bar.
        const auto pair = std::minmax(length.from, length.to);
        if (measuredPairs.insert(pair).second)
            framework.bars.push_back({pair.first, pair.second});
    }
    const std::size_t cornerCount = set.corners.size();
    for (std::size_t i = 0; i < set.cornerTriangles.size(); ++i) {
        const std::size_t corner = set.cornerTriangles[i].corner;
        const std::size_t towardsPrevious = FirstMarkOf(set, i);
        // A triangle's two marks are consecutive points, starting at FirstMarkOf.
        const std::size_t towardsNext = towardsPrevious + 1;
        framework.bars.push_back({corner, towardsPrevious});
        framework.bars.push_back({corner, towardsNext});
        framework.bars.push_back({towardsPrevious, towardsNext});
        framework.marks.push_back(
            {towardsPrevious, corner, (corner + cornerCount - 1) % cornerCount});
        framework.marks.push_back({towardsNext, corner, (corner + 1) % cornerCount});
    }
    return framework;
}

} // namespace polygon
