#pragma once

#include "polygon/polygon_set.h"

#include <cstddef>
#include <vector>

namespace polygon {

// A bar between two points of a framework: a distance that the lengths fix.
struct Bar {
    std::size_t from = 0;
    std::size_t to = 0;
};

// A mark of a corner triangle: it lies on the line from its corner to the
// neighbouring corner whose side it is on.
struct MarkOnSide {
    std::size_t mark = 0;
    std::size_t corner = 0;
    std::size_t sideEnd = 0;
};

// A polygon set as rigidity sees it: the set's points, then the two marks of
// each corner triangle (the one towards the previous corner first), held
// together by bars (every measured pair once, the partial lengths and cross
// pieces) and by the marks' places on their sides.
struct Framework {
    std::size_t pointCount = 0;
    std::vector<Bar> bars;
    std::vector<MarkOnSide> marks;
};

// The framework's index of the first mark of the set's corner triangle i.
inline std::size_t FirstMarkOf(const PolygonSet& set, std::size_t triangle)
{
    return set.PointCount() + 2 * triangle;
}

// How many points the set's framework has: the set's points and two marks
// for each corner triangle.
inline std::size_t FrameworkPointCount(const PolygonSet& set)
{
    return FirstMarkOf(set, set.cornerTriangles.size());
}

// The framework of a set without problems (FindSetProblems).
Framework FrameworkOf(const PolygonSet& set);

} // namespace polygon
