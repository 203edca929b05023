/*
 * Builds networks and derives new ones from them. Every node and observation is checked as it is
 * added, so every index stored in a mark or an observation refers to an existing node. Nodes and
 * observations are numbered by their position in two vectors. Without copies a network and drops
 * one observation. StartingAt rebuilds every node through AddPoint and AddMark, so the same checks
 * run again.
 */
#include "adjustment/network.h"

#include <cmath>
#include <stdexcept>

namespace adjustment {

NodeId Network::AddPoint(Position approximate)
{
    if (!std::isfinite(approximate.x) || !std::isfinite(approximate.y))
        throw std::invalid_argument("a point's approximate place must be finite");
    nodes_.push_back(Node{NodeKind::Point, approximate, {}, {}, 0.0});
    return NodeId{nodes_.size() - 1};
}

NodeId Network::AddMark(NodeId from, NodeId towards, double approximateDistanceFromStart)
{
    const auto isPoint = [this](NodeId id) {
        // A mark is accepted only on a line between two points, so a mark's line never depends on
        // another mark.
        return id.index < nodes_.size() && nodes_[id.index].kind == NodeKind::Point;
    };
    if (!isPoint(from) || !isPoint(towards) || from == towards)
        throw std::invalid_argument("a mark lies on the line between two different points");
    if (!std::isfinite(approximateDistanceFromStart))
        throw std::invalid_argument("a mark's approximate distance must be finite");
    nodes_.push_back(Node{NodeKind::Mark, {}, from, towards, approximateDistanceFromStart});
    return NodeId{nodes_.size() - 1};
}

ObservationId Network::AddDistance(NodeId first, NodeId second, double observed,
                                   ObservationUncertainty uncertainty)
{
    // Indices are checked against the nodes already added, so an observation can refer only to
    // existing nodes.
    if (first.index >= nodes_.size() || second.index >= nodes_.size() || first == second)
        throw std::invalid_argument("a distance is observed between two different nodes");
    // Zero and negative independent uncertainties are refused. The shared coefficient may be any
    // finite value, zero included.
    if (!std::isfinite(observed) || !std::isfinite(uncertainty.shared) ||
        !std::isfinite(uncertainty.independent) || !(uncertainty.independent > 0.0))
        throw std::invalid_argument(
            "an observation needs a finite value and an independent uncertainty above zero");
    observations_.push_back(DistanceObservation{first, second, observed, uncertainty});
    return ObservationId{observations_.size() - 1};
}

Network Network::Without(ObservationId left) const
{
    if (left.index >= observations_.size())
        throw std::invalid_argument("no such observation");
    // Nodes are kept, so node ids stay valid. Only observation ids after the removed one shift:
    // removing 1 from 0..3 makes the old 2 and 3 into 1 and 2.
    Network reduced = *this;
    reduced.observations_.erase(reduced.observations_.begin() +
                                static_cast<std::ptrdiff_t>(left.index));
    return reduced;
}

Network Network::StartingAt(const std::vector<Position>& places) const
{
    if (places.size() != nodes_.size())
        throw std::invalid_argument("a network starts from one place for each of its nodes");
    Network moved;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        if (node.kind == NodeKind::Point) {
            // AddPoint checks each new place for finiteness, and that is where the throw for a
            // non-finite point place comes from.
            moved.AddPoint(places[i]);
            continue;
        }
        const Position& from = places[node.from.index];
        const Position& towards = places[node.towards.index];
        const double length = std::hypot(towards.x - from.x, towards.y - from.y);
        // A mark's new distance is its place projected onto its line: the dot product with the
        // line's direction, divided by the line's length. For example, a line from (0,0) towards
        // (10,0) and a place (4,3) give 4, and the sideways 3 is dropped.
        const double along = ((places[i].x - from.x) * (towards.x - from.x) +
                              (places[i].y - from.y) * (towards.y - from.y)) /
                             length;
        moved.AddMark(node.from, node.towards, along);
    }
    // Observations are copied unchanged. Their node indices still hold because nodes are re-added
    // in the same order.
    moved.observations_ = observations_;
    return moved;
}

} // namespace adjustment
