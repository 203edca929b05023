/*
 * Lists every pair of the set's points that no length joins yet. Measured pairs are stored with
 * the smaller id first, so a length taped in either direction matches. Corners are then paired by
 * how many steps apart they lie round the boundary, then paired with helpers, then helpers are
 * paired with each other.
 */
#include "polygon/unmeasured_pairs.h"

#include <algorithm>
#include <set>

namespace polygon {

std::vector<std::pair<PointId, PointId>> UnmeasuredPairsInOrder(const PolygonSet& set)
{
    std::set<std::pair<PointId, PointId>> measured;
    for (const Length& length : set.lengths)
        measured.insert(std::minmax(length.from, length.to));
    std::vector<std::pair<PointId, PointId>> pairs;
    const auto add = [&](PointId a, PointId b) {
        if (!measured.contains(std::minmax(a, b)))
            pairs.emplace_back(a, b);
    };
    const std::size_t corners = set.corners.size();
    for (std::size_t apart = 1; apart <= corners / 2; ++apart) {
        // Pairs exactly halfway round repeat after half the corners: with 4 corners and apart 2,
        // starts 0 and 1 give (0,2) and (1,3).
        const std::size_t starts = 2 * apart == corners ? apart : corners;
        for (std::size_t corner = 0; corner < starts; ++corner)
            add(corner, (corner + apart) % corners);
    }
    for (PointId helper = corners; helper < set.PointCount(); ++helper)
        for (PointId corner = 0; corner < corners; ++corner)
            add(corner, helper);
    for (PointId helper = corners; helper < set.PointCount(); ++helper)
        for (PointId other = helper + 1; other < set.PointCount(); ++other)
            add(helper, other);
    return pairs;
}


} // namespace polygon
