/*
 * Builds network functions for a distance, a polygon's area and an angle from given places. Each
 * returns its value and its gradient by the places of the nodes involved. All three read places by
 * node index with at(), so an index past the places throws std::out_of_range.
 */
#include "adjustment/network_function.h"

#include <cmath>
#include <numbers>

namespace adjustment {

NetworkFunction DistanceBetween(const std::vector<Position>& places, NodeId first,
                                NodeId second)
{
    const Position a = places.at(first.index);
    const Position b = places.at(second.index);
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // The gradient by the second node is the unit vector from the first to the second, and by the
    // first node its negative. From (0,0) to (3,4), the distance is 5 and the second node's
    // gradient is (0.6, 0.8).
    const PlaneGradient unit{dx / distance, dy / distance};
    return {distance, {{second, unit}, {first, {-unit.x, -unit.y}}}};
}

NetworkFunction PolygonArea(const std::vector<Position>& places,
                            const std::vector<NodeId>& corners)
{
    NetworkFunction area;
    const std::size_t count = corners.size();
    // Fewer than three corners enclose nothing, so the value is zero and there is no gradient.
    if (count < 3)
        return area;
    // Measured from the first corner, so that far-away coordinates do not
    // cancel each other's digits.
    const Position origin = places.at(corners[0].index);
    const auto local = [&](std::size_t i) {
        // i % count wraps the last corner's successor back to the first.
        const Position p = places.at(corners[i % count].index);
        return Position{p.x - origin.x, p.y - origin.y};
    };
    double twiceSigned = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const Position p = local(i);
        const Position next = local(i + 1);
        twiceSigned += p.x * next.y - next.x * p.y;
    }
    // sense turns the signed gradient into that of the absolute area. A unit square taken
    // clockwise sums to −2, which gives area 1 and sense −1.
    const double sense = twiceSigned < 0.0 ? -1.0 : 1.0;
    area.value = 0.5 * std::abs(twiceSigned);
    // ∂A/∂xᵢ = ½·(yᵢ₊₁ − yᵢ₋₁), ∂A/∂yᵢ = ½·(xᵢ₋₁ − xᵢ₊₁), times the sense.
    area.gradient.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // i + count − 1 instead of i − 1 keeps the unsigned index from wrapping below zero at i =
        // 0.
        const Position previous = local(i + count - 1);
        const Position next = local(i + 1);
        area.gradient.push_back({corners[i],
                                 {0.5 * sense * (next.y - previous.y),
                                  0.5 * sense * (previous.x - next.x)}});
    }
    return area;
}

NetworkFunction AngleAt(const std::vector<Position>& places, NodeId vertex, NodeId from,
                        NodeId to)
{
    const Position v = places.at(vertex.index);
    const Position a = places.at(from.index);
    const Position b = places.at(to.index);
    const Position u{a.x - v.x, a.y - v.y};
    const Position w{b.x - v.x, b.y - v.y};
    double angle = std::atan2(u.x * w.y - u.y * w.x, u.x * w.x + u.y * w.y);
    // atan2 gives (−π, π], and adding 2π moves the result into [0, 2π); for example, −π/2 becomes
    // 3π/2.
    if (angle < 0.0)
        angle += 2.0 * std::numbers::pi;
    // The angle is the direction of w minus the direction of u; a direction
    // (x, y) turns by (−y, x)/(x² + y²) per unit of movement.
    const double uu = u.x * u.x + u.y * u.y;
    const double ww = w.x * w.x + w.y * w.y;
    const PlaneGradient byTo{-w.y / ww, w.x / ww};
    const PlaneGradient byFrom{u.y / uu, -u.x / uu};
    return {angle,
            {{to, byTo}, {from, byFrom}, {vertex, {-byTo.x - byFrom.x, -byTo.y - byFrom.y}}}};
}

} // namespace adjustment
