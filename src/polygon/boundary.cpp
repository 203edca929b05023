#include "polygon/boundary.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace polygon {

namespace {

int Sign(double value)
{
    return (value > 0.0) - (value < 0.0);
}

// Whether p, known to lie on the line through a and b, lies between them.
bool Within(const Point& a, const Point& b, const Point& p)
{
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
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
    if (abc * abd < 0 && cda * cdb < 0)
        return true;
    return (abc == 0 && Within(a, b, c)) || (abd == 0 && Within(a, b, d)) ||
           (cda == 0 && Within(c, d, a)) || (cdb == 0 && Within(c, d, b));
}

bool SidesFoldBack(const Point& shared, const Point& a, const Point& b)
{
    const Point toA{a.x - shared.x, a.y - shared.y};
    const Point toB{b.x - shared.x, b.y - shared.y};
    return toA.x * toB.y - toA.y * toB.x == 0.0 && toA.x * toB.x + toA.y * toB.y > 0.0;
}

bool KnownSidesAreSimple(std::span<const Point> corners, const std::vector<bool>& known)
{
    const std::size_t n = corners.size();
    std::vector<std::size_t> sides;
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
        for (std::size_t j = i + 1; j < sides.size() && left(sides[j]) <= right(s); ++j) {
            const std::size_t t = sides[j];
            const Point& c = corners[t];
            const Point& d = corners[(t + 1) % n];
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
    return corners.size() >= 3 &&
           KnownSidesAreSimple(corners, std::vector<bool>(corners.size(), true));
}

} // namespace polygon
