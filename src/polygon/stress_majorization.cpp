/*
 * Places the points that no triangle reached, with the placed ones held still. PlaceByStress runs
 * several starts, each on a copy of the incoming positions: PlaceNearNeighbours lays the free
 * points out from placed neighbours, Majorize relaxes them and Stress scores them. The try with
 * the least stress is written back.
 */
#include "polygon/stress_majorization.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace polygon {

namespace {

// The free points, each one measured length away from a neighbour placed
// before it, in the direction the golden angle gives its number, turned by
// `turn` and taken the other way round when `mirrored`: no two start on top
// of each other, and each start differs from the others.
std::vector<PointId> PlaceNearNeighbours(const MeasuredDistances& distances,
                                         std::vector<bool>& placed, std::vector<Point>& positions,
                                         double turn, bool mirrored)
{
    const double goldenAngle = std::numbers::pi * (3.0 - std::sqrt(5.0));
    std::vector<PointId> free;
    // Passes repeat until one places nothing, since a point placed in a pass can anchor later
    // ones; each point takes the first placed neighbour in its list.
    for (bool progress = true; progress;) {
        progress = false;
        for (PointId point = 0; point < positions.size(); ++point) {
            if (placed[point])
                continue;
            for (const Neighbour& n : distances.neighbours[point]) {
                if (!placed[n.point])
                    continue;
                // The golden angle, about 137.5°, spreads consecutive point numbers far apart in
                // direction.
                const double angle =
                    (mirrored ? -1.0 : 1.0) * (static_cast<double>(point) * goldenAngle + turn);
                positions[point] = {positions[n.point].x + n.distance * std::cos(angle),
                                    positions[n.point].y + n.distance * std::sin(angle)};
                placed[point] = true;
                free.push_back(point);
                progress = true;
                break;
            }
        }
    }
    return free;
}

void Majorize(const MeasuredDistances& distances, const std::vector<PointId>& free,
              std::vector<Point>& positions)
{
    // Each free point moves, all others held, to the d⁻²-weighted mean of where each neighbour
    // would put it: the neighbour plus its length along their current direction. Points update in
    // turn, so later ones already see the new positions.
    for (int sweep = 0; sweep < majorizationSweeps; ++sweep) {
        for (const PointId point : free) {
            Point& x = positions[point];
            double weights = 0.0;
            Point sum{};
            for (const Neighbour& n : distances.neighbours[point]) {
                const Point& y = positions[n.point];
                const double weight = 1.0 / (n.distance * n.distance);
                const double apart = std::hypot(x.x - y.x, x.y - y.y);
                // A point lying on its neighbour takes the direction (1, 0).
                const double ux = apart > 0.0 ? (x.x - y.x) / apart : 1.0;
                const double uy = apart > 0.0 ? (x.y - y.y) / apart : 0.0;
                sum.x += weight * (y.x + n.distance * ux);
                sum.y += weight * (y.y + n.distance * uy);
                weights += weight;
            }
            x = {sum.x / weights, sum.y / weights};
        }
    }
}

double Stress(const MeasuredDistances& distances, const std::vector<PointId>& free,
              const std::vector<Point>& positions)
{
    double stress = 0.0;
    for (const PointId point : free) {
        for (const Neighbour& n : distances.neighbours[point]) {
            const Point& x = positions[point];
            const Point& y = positions[n.point];
            const double misfit = std::hypot(x.x - y.x, x.y - y.y) - n.distance;
            stress += misfit * misfit / (n.distance * n.distance);
        }
    }
    return stress;
}

} // namespace

std::optional<PointId> PlaceByStress(const MeasuredDistances& distances,
                                     const std::vector<bool>& placed, std::vector<Point>& positions)
{
    double leastStress = std::numeric_limits<double>::infinity();
    const std::vector<Point> fixed = positions;
    for (int start = 0; start < 2 * majorizationStarts; ++start) {
        std::vector<bool> reached = placed;
        std::vector<Point> tried = fixed;
        // start / 2 picks the turn and start % 2 the way round: with four starts, turns 0, π/2, π
        // and 3π/2 are each tried both ways.
        const double turn = 2.0 * std::numbers::pi * (start / 2) / majorizationStarts;
        const std::vector<PointId> free =
            PlaceNearNeighbours(distances, reached, tried, turn, start % 2 == 1);
        // Reachability does not depend on the turn, so an unreached point already shows in the
        // first try.
        for (PointId point = 0; point < positions.size(); ++point)
            if (!reached[point])
                return point;
        // Without free points the positions stay as given.
        if (free.empty())
            return std::nullopt;
        Majorize(distances, free, tried);
        const double stress = Stress(distances, free, tried);
        // Only a strictly lower stress replaces positions, so ties keep the earlier start.
        if (stress < leastStress) {
            leastStress = stress;
            positions = tried;
        }
    }
    return std::nullopt;
}

} // namespace polygon
