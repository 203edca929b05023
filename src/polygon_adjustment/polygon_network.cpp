/*
 * Builds the adjustment network for a polygon set. It adds one node per set point at its start
 * place, then two mark nodes per corner triangle, then one distance observation per reading.
 * sources_ records, in the order observations are added, which length or triangle piece each
 * observation came from.
 */
#include "polygon_adjustment/polygon_network.h"

#include <cmath>

namespace polygon_adjustment {

namespace {

double DistanceBetween(const polygon::Point& a, const polygon::Point& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

adjustment::ObservationUncertainty UncertaintyOf(const accuracy::TapeModel& tape, double metres)
{
    // The tape's figure for this length is split into an independent part and a shared part,
    // passed on in that order.
    const accuracy::ReadingUncertainty reading = tape.UncertaintyOf(metres);
    return {reading.independent, reading.shared};
}

} // namespace

PolygonNetwork::PolygonNetwork(const polygon::PolygonSet& set,
                               std::span<const polygon::Point> positions,
                               const accuracy::TapeModel& tape)
    : cornerCount_(set.corners.size())
{
    using adjustment::NodeId;
    for (std::size_t point = 0; point < set.PointCount(); ++point)
        network_.AddPoint({positions[point].x, positions[point].y});
    const std::size_t corners = set.corners.size();
    std::vector<std::pair<NodeId, NodeId>> marks;
    for (const polygon::CornerTriangle& triangle : set.cornerTriangles) {
        const NodeId corner{triangle.corner};
        // Adding the corner count before subtracting one keeps the unsigned index from wrapping:
        // for corner 0 of 4, (0 + 4 - 1) % 4 is 3.
        const NodeId previous{(triangle.corner + corners - 1) % corners};
        const NodeId next{(triangle.corner + 1) % corners};
        // The node count before the marks are added is where this triangle's marks sit in
        // positions. So positions must list each triangle's two marks right after the set's
        // points, in triangle order, with the one towards the previous corner first.
        const std::size_t first = network_.Nodes().size();
        const NodeId towardsPrevious = network_.AddMark(
            corner, previous, DistanceBetween(positions[triangle.corner], positions[first]));
        const NodeId towardsNext = network_.AddMark(
            corner, next, DistanceBetween(positions[triangle.corner], positions[first + 1]));
        marks.emplace_back(towardsPrevious, towardsNext);
    }
    // All marks exist before any distance is added, so each observation can refer to them by node.
    // The set's lengths come first, then the three pieces of each triangle.
    for (std::size_t i = 0; i < set.lengths.size(); ++i) {
        const polygon::Length& length = set.lengths[i];
        network_.AddDistance(NodeId{length.from}, NodeId{length.to}, length.metres,
                             UncertaintyOf(tape, length.metres));
        sources_.push_back({MeasurementKind::Length, i});
    }
    for (std::size_t i = 0; i < set.cornerTriangles.size(); ++i) {
        const polygon::CornerTriangle& triangle = set.cornerTriangles[i];
        const NodeId corner{triangle.corner};
        const auto add = [&](NodeId first, NodeId second, double metres, MeasurementKind kind) {
            network_.AddDistance(first, second, metres, UncertaintyOf(tape, metres));
            sources_.push_back({kind, i});
        };
        add(corner, marks[i].first, triangle.towardsPrevious, MeasurementKind::TowardsPrevious);
        add(corner, marks[i].second, triangle.towardsNext, MeasurementKind::TowardsNext);
        add(marks[i].first, marks[i].second, triangle.crossPiece, MeasurementKind::CrossPiece);
    }
}

std::vector<adjustment::NodeId> PolygonNetwork::Corners() const
{
    std::vector<adjustment::NodeId> corners;
    // The corners are the first nodes, because the set's points were added first and its corners
    // come first among them.
    for (std::size_t corner = 0; corner < cornerCount_; ++corner)
        corners.push_back({corner});
    return corners;
}

} // namespace polygon_adjustment
