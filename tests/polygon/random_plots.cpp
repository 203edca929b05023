/*
 * Builds random surveys for tests. It makes a simple polygon from jittered corners around a
 * wobbling circle, and picks the measured pairs up to a count: every side, then ear-cutting
 * diagonals, then ties to corners two and three on. It fills a PolygonSet with exact distances,
 * naming corners with letters and further points with numbers. WithTheOriginalsSides then reruns
 * FindStartValues, overriding each mirror choice whose side disagrees with the original geometry.
 * It stops once the choices agree, no shape is found, or ten rounds pass.
 */
#include "random_plots.h"

#include "polygon/boundary.h"
#include "polygon/start_values.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <set>

namespace polygon_test {

namespace {

// Gives twice the signed area of o, a, b. It is positive when o, a, b turn counterclockwise and
// zero when they are collinear.
double Cross(const polygon::Point& o, const polygon::Point& a, const polygon::Point& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// True only for p strictly inside a counterclockwise triangle; a point on an edge, or any
// clockwise triangle, gives false.
bool StrictlyInside(const polygon::Point& p, const polygon::Point& a, const polygon::Point& b,
                    const polygon::Point& c)
{
    return Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) > 0;
}

} // namespace

// Builds letters in bijective base 26: 0 → A, 25 → Z, 26 → AA. Tracing 27: i = 28 gives B, then i
// = 27 / 26 = 1 gives A, so the result is AB.
std::string CornerName(std::size_t index)
{
    std::string name;
    for (std::size_t i = index + 1; i > 0; i = (i - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (i - 1) % 26));
    return name;
}

std::string NumberedName(const char* prefix, std::size_t number)
{
    // Appended to the prefix: adding a string to a literal makes GCC 12 warn
    // falsely (-Wrestrict) in optimised builds.
    std::string name = prefix;
    name.append(std::to_string(number));
    return name;
}

double Distance(const polygon::Point& a, const polygon::Point& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The original corners decide each side: Left when the point turns left going from `from` to `to`.
// A disagreeing choice replaces the point's chosen side, and start values are sought again with
// it.
polygon::PolygonSet WithTheOriginalsSides(polygon::PolygonSet set,
                                          const std::vector<polygon::Point>& original)
{
    using polygon::Side;
    for (int round = 0; round < 10; ++round) {
        const polygon::StartValues values = polygon::FindStartValues(set);
        if (!values.shape)
            return set;
        bool chosen = false;
        for (const polygon::MirrorChoice& choice : values.shape->choices) {
            const bool left = polygon::Turn(original[choice.from], original[choice.to],
                                            original[choice.point]) > 0;
            if (left == (choice.side == Side::Left))
                continue;
            // Only one chosen side per point is kept, so the earlier one is dropped first.
            std::erase_if(set.chosenSides,
                          [&](const polygon::ChosenSide& c) { return c.point == choice.point; });
            set.chosenSides.push_back(
                {choice.point, choice.from, choice.to, left ? Side::Left : Side::Right});
            chosen = true;
        }
        if (!chosen)
            return set;
    }
    return set;
}

std::vector<polygon::Point> RandomSimplePolygon(std::size_t corners, std::uint64_t seed,
                                                double size)
{
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double phase = 2.0 * std::numbers::pi * unit(engine);
    std::vector<polygon::Point> points;
    for (std::size_t i = 0; i < corners; ++i) {
        // Corner i falls in the middle 40 % of its own slice, so the angles strictly increase once
        // around. With three or more corners and a positive radius, the outline does not cross
        // itself.
        const double angle = 2.0 * std::numbers::pi *
                             (static_cast<double>(i) + 0.3 + 0.4 * unit(engine)) /
                             static_cast<double>(corners);
        // The radius stays between 0.6 and 1.0 of size / 2.
        const double radius =
            size / 2.0 * (0.75 + 0.15 * std::sin(3.0 * angle + phase) + 0.1 * unit(engine));
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

// Cuts ears off a counterclockwise polygon: a left-turning corner whose triangle holds no other
// remaining corner strictly inside is removed, and its neighbours' diagonal is recorded. A square
// yields one diagonal.
std::vector<Pair> EarDiagonals(const std::vector<polygon::Point>& corners)
{
    std::vector<std::size_t> left(corners.size());
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = i;
    std::vector<Pair> diagonals;
    for (bool cut = true; cut && left.size() > 3;) {
        cut = false;
        const std::size_t n = left.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t a = left[(i + n - 1) % n];
            const std::size_t b = left[i];
            const std::size_t c = left[(i + 1) % n];
            // Reflex or straight corners (cross ≤ 0) cannot be ears.
            if (Cross(corners[a], corners[b], corners[c]) <= 0)
                continue;
            bool ear = true;
            for (const std::size_t other : left)
                if (other != a && other != b && other != c &&
                    StrictlyInside(corners[other], corners[a], corners[b], corners[c]))
                    ear = false;
            if (!ear)
                continue;
            diagonals.emplace_back(a, c);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
            break;
        }
    }
    return diagonals;
}

// Takes pairs in priority order until count is reached: sides, ear diagonals, then corners two and
// three apart. A pair already seen in either orientation is skipped, and the first orientation met
// is the one kept.
std::vector<Pair> SidesEarsAndTiesOn(const std::vector<polygon::Point>& corners, std::size_t count)
{
    const std::size_t n = corners.size();
    std::set<Pair> measured;
    std::vector<Pair> pairs;
    const auto measure = [&](std::size_t a, std::size_t b) {
        if (pairs.size() < count && measured.insert(std::minmax(a, b)).second)
            pairs.emplace_back(a, b);
    };
    for (std::size_t i = 0; i < n; ++i)
        measure(i, (i + 1) % n);
    for (const Pair& diagonal : EarDiagonals(corners))
        measure(diagonal.first, diagonal.second);
    for (const std::size_t on : {2, 3})
        for (std::size_t i = 0; i < n; ++i)
            measure(i, (i + on) % n);
    return pairs;
}

// The first `corners` points are named A, B, …, and the rest P1, P2, …. Each length is the exact
// distance between its pair's points.
polygon::PolygonSet ExactSet(const std::vector<polygon::Point>& points, std::size_t corners,
                             const std::vector<Pair>& pairs)
{
    polygon::PolygonSet set;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i < corners)
            set.corners.push_back(CornerName(i));
        else
            set.helperPoints.push_back(NumberedName("P", i - corners + 1));
    }
    for (const auto& [a, b] : pairs)
        set.lengths.push_back({a, b, Distance(points[a], points[b])});
    return set;
}

} // namespace polygon_test
