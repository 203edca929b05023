/*
 * Builds the distances the start values come from, in three passes. It averages every reading of
 * each unordered point pair, then adds the distance across each corner triangle's corner where
 * both sides to the neighbouring corners are measured and that diagonal is not, and then lists
 * each distance under both of its points. A corner triangle that cannot close stops the work and
 * returns the problem with the neighbours left empty.
 */
#include "polygon/measured_distances.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace polygon {

namespace {

struct Readings {
    double sum = 0.0;
    int count = 0;
};

using Pair = std::pair<PointId, PointId>;

} // namespace

MeasuredDistances MeasureDistances(const PolygonSet& set)
{
    std::map<Pair, Readings> readings;
    for (const Length& length : set.lengths) {
        // std::minmax orders the pair, so readings taped from 2 to 5 and from 5 to 2 fall into one
        // entry.
        Readings& pair = readings[std::minmax(length.from, length.to)];
        pair.sum += length.metres;
        ++pair.count;
    }
    std::map<Pair, double> distances;
    for (const auto& [pair, measured] : readings)
        distances[pair] = measured.sum / measured.count;

    MeasuredDistances result;
    const std::size_t cornerCount = set.corners.size();
    for (const CornerTriangle& triangle : set.cornerTriangles) {
        const PointId corner = triangle.corner;
        const PointId previous = (corner + cornerCount - 1) % cornerCount;
        const PointId next = (corner + 1) % cornerCount;
        const double a = triangle.towardsPrevious;
        const double b = triangle.towardsNext;
        const double c = triangle.crossPiece;
        // This is the triangle inequality: with a = 3 and b = 4 the cross piece must lie in [1,
        // 7], so 7.5 is reported.
        if (c > a + b || c < std::fabs(a - b)) {
            result.problem = StartProblem{StartProblemReason::CornerTriangleDoesNotClose, corner,
                                          previous, next};
            return result;
        }
        const auto toPrevious = distances.find(std::minmax(corner, previous));
        const auto toNext = distances.find(std::minmax(corner, next));
        const Pair across = std::minmax(previous, next);
        if (toPrevious == distances.end() || toNext == distances.end() ||
            distances.contains(across))
            continue;
        // The clamp keeps rounding from pushing the cosine out of [−1, 1]. With a = 3, b = 4 and c
        // = 5 it is 0, a right angle.
        const double cosine = std::clamp((a * a + b * b - c * c) / (2.0 * a * b), -1.0, 1.0);
        const double p = toPrevious->second;
        const double q = toNext->second;
        // The max with zero keeps sqrt away from a tiny negative value left by rounding.
        distances[across] = std::sqrt(std::max(p * p + q * q - 2.0 * p * q * cosine, 0.0));
    }

    result.neighbours.resize(set.PointCount());
    for (const auto& [pair, distance] : distances) {
        result.neighbours[pair.first].push_back({pair.second, distance});
        result.neighbours[pair.second].push_back({pair.first, distance});
    }
    return result;
}

} // namespace polygon
