/*
 * Plane tests on a polygon's boundary, all built on Turn, the cross product of two edges from one
 * point. SignedArea sums a fan of triangles from the first corner. SidesMeet handles sides with no
 * shared corner, and SidesFoldBack handles neighbours that share one. KnownSidesAreSimple runs
 * these over the sides sorted by their left ends and stops at the first meeting. Every closeness
 * test uses touchingDistance.
 */
#include "polygon/boundary.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace polygon {

namespace {

int Sign(double value)
{
    // Gives -1, 0 or 1; exactly zero gives 0.
    return (value > 0.0) - (value < 0.0);
}

// Whether p lies within touchingDistance of the side a–b.
bool Touches(const Point& p, const Point& a, const Point& b)
{
    const Point side{b.x - a.x, b.y - a.y};
    const Point toP{p.x - a.x, p.y - a.y};
    const double squaredLength = side.x * side.x + side.y * side.y;
    // The projection of p onto the side, clamped to 0..1, gives the nearest point of the segment
    // rather than of its line; a side of zero length uses a itself.
    const double along =
        squaredLength > 0.0
            ? std::clamp((toP.x * side.x + toP.y * side.y) / squaredLength, 0.0, 1.0)
            : 0.0;
    return std::hypot(toP.x - along * side.x, toP.y - along * side.y) < touchingDistance;
}

} // namespace

double Turn(const Point& a, const Point& b, const Point& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double SignedArea(std::span<const Point> corners)
{
    if (corners.size() < 3)
        return 0.0;
    // Measured from the first corner, so that far-off coordinates do not
    // cancel the digits of the area.
    const Point& origin = corners.front();
    double twice = 0.0;
    // Triangles fanned from the first corner: for (0,0),(1,0),(1,1),(0,1) the two turns are 1 and
    // 1, so twice the area is 2 and the area is 1.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        twice += Turn(origin, corners[i], corners[i + 1]);
    return twice / 2.0;
}

bool SidesMeet(const Point& a, const Point& b, const Point& c, const Point& d)
{
    const int abc = Sign(Turn(a, b, c));
    const int abd = Sign(Turn(a, b, d));
    const int cda = Sign(Turn(c, d, a));
    const int cdb = Sign(Turn(c, d, b));
    // A proper crossing needs each side's ends strictly on opposite sides of the other. Collinear
    // or end-on cases give a zero sign and fall to the distance tests.
    if (abc * abd < 0 && cda * cdb < 0)
        return true;
    return Touches(c, a, b) || Touches(d, a, b) || Touches(a, c, d) || Touches(b, c, d);
}

bool SidesFoldBack(const Point& shared, const Point& a, const Point& b)
{
    const Point toA{a.x - shared.x, a.y - shared.y};
    const Point toB{b.x - shared.x, b.y - shared.y};
    // Sides that leave the corner apart never lie on each other, however
    // close their ends come to it.
    if (toA.x * toB.x + toA.y * toB.y <= 0.0)
        return false;
    // The shorter side's end is measured against the longer side. With shared (0,0), a (1,0.005)
    // and b (3,0), a lies 0.005 from the side to b, which is under 0.01, so the sides fold back.
    return std::hypot(toA.x, toA.y) <= std::hypot(toB.x, toB.y) ? Touches(a, shared, b)
                                                                 : Touches(b, shared, a);
}

bool KnownSidesAreSimple(std::span<const Point> corners, const std::vector<bool>& known)
{
    const std::size_t n = corners.size();
    std::vector<std::size_t> sides;
    // Side i runs from corner i to corner i+1, and the last side wraps to corner 0; it counts only
    // when both ends are known.
    for (std::size_t side = 0; side < n; ++side)
        if (known[side] && known[(side + 1) % n])
            sides.push_back(side);
    // A sweep from left to right: only sides whose ranges across overlap
    // can meet.
    const auto left = [&](std::size_t side) {
        return std::min(corners[side].x, corners[(side + 1) % n].x);
    };
    const auto right = [&](std::size_t side) {
        return std::max(corners[side].x, corners[(side + 1) % n].x);
    };
    std::sort(sides.begin(), sides.end(),
              [&](std::size_t a, std::size_t b) { return left(a) < left(b); });
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const std::size_t s = sides[i];
        const Point& a = corners[s];
        const Point& b = corners[(s + 1) % n];
        // Sides are sorted by left end, so once one starts beyond s's right end plus the
        // tolerance, no later one can reach s.
        for (std::size_t j = i + 1;
             j < sides.size() && left(sides[j]) <= right(s) + touchingDistance; ++j) {
            const std::size_t t = sides[j];
            const Point& c = corners[t];
            const Point& d = corners[(t + 1) % n];
            // Neighbours always touch at their shared corner, so SidesMeet would reject them. The
            // fold-back test is used instead, with the shared corner first.
            if (t == (s + 1) % n) {
                if (SidesFoldBack(b, a, d))
                    return false;
            } else if (s == (t + 1) % n) {
                if (SidesFoldBack(a, b, c))
                    return false;
            } else if (SidesMeet(a, b, c, d)) {
                return false;
            }
        }
    }
    return true;
}

bool IsSimple(std::span<const Point> corners)
{
    // Fewer than three corners is never simple.
    return corners.size() >= 3 &&
           KnownSidesAreSimple(corners, std::vector<bool>(corners.size(), true));
}

} // namespace polygon
