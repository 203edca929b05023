#pragma once

#include "polygon/point.h"
#include "polygon/polygon_set.h"
#include "polygon/triangle_construction.h"

#include <cstddef>
#include <vector>

namespace polygon {

// The sides of a construction's steps that keep the boundary through the
// corners it places free of crossings and every point within
// mirrorSeparation of its lengths to the points placed before it, or failing
// that within foldedTie, found by trying each step's preferred side first
// and turning back where a side crosses (a depth-first search, bounded:
// beyond searchBudget steps tried it gives up). A four-sided set
// also keeps its third corner across the line between the second and the
// fourth from the first, as the main window places its top-right corner,
// wherever the lengths allow that. Where nothing keeps the boundary free of
// crossings (or the search gives up), sides whose triangles all close; where
// none are found, the planned sides.
std::vector<Side> SearchSides(const TriangleConstruction& construction, std::size_t cornerCount,
                              std::size_t pointCount);

inline constexpr std::size_t searchBudget = 4000;

// Metres. A point that misses one of its lengths to points placed before it
// by more than this lies on the wrong side of some earlier line: a folded
// shape misses by about a side's length, while the errors of a tape, added
// up triangle by triangle around a ring of thirty 10 m sides, reach some
// 0,6 m where the ring closes.
inline constexpr double foldedTie = 2.0;

// Whether the sides among the corners the construction places are free of
// crossings (and, for four corners, the third lies across the line from
// the second to the fourth from the first).
bool KeepsBoundary(const TriangleConstruction& construction, std::span<const Point> corners,
                   bool fourSidedRule);

} // namespace polygon
