#pragma once

#include "polygon/point.h"

#include <span>
#include <vector>

namespace polygon {

// The area the corners enclose, in their order (shoelace): positive when
// they run counterclockwise, negative when clockwise. For a boundary that
// crosses itself the parts count with their sense of turning.
double SignedArea(std::span<const Point> corners);

// Sides closer than this, metres, meet: a corner on another side, or a side
// laid along another, is no boundary a plot can have, and a point mirrored
// onto such a place lands there only to within rounding, never exactly.
inline constexpr double touchingDistance = 0.01;

// Whether the boundary through the corners, in their order and back to the
// first, is free of crossings: no two sides that are not neighbours meet (not
// even touching), and no two neighbouring sides fold back onto each other.
bool IsSimple(std::span<const Point> corners);

// Whether the sides whose two corners are both known (the others are left
// out) are free of crossings, as IsSimple has it.
bool KnownSidesAreSimple(std::span<const Point> corners, const std::vector<bool>& known);

// Whether the sides a–b and c–d, which share no corner, cross or come
// within touchingDistance of each other.
bool SidesMeet(const Point& a, const Point& b, const Point& c, const Point& d);

// Whether the sides from the shared corner to a and to b lie on each other:
// the end of one within touchingDistance of the other.
bool SidesFoldBack(const Point& shared, const Point& a, const Point& b);

// Twice the signed area of the triangle a, b, c: positive when c lies left of
// the line from a to b.
double Turn(const Point& a, const Point& b, const Point& c);

} // namespace polygon
