#pragma once

#include <compare>
#include <cstddef>
#include <vector>

namespace adjustment {

// A place in the plane, in metres.
struct Position {
    double x = 0.0;
    double y = 0.0;
};

// A point or a mark of a network, numbered in the order they were added.
struct NodeId {
    std::size_t index = 0;
    auto operator<=>(const NodeId&) const = default;
};

// An observation of a network, numbered in the order they were added.
struct ObservationId {
    std::size_t index = 0;
    auto operator<=>(const ObservationId&) const = default;
};

// The standard uncertainties of one observation, in metres. The whole
// network shares one error of the shared kind (the tape's length part, which
// stretches every reading alike): its covariance between observations i and
// j is sharedᵢ·sharedⱼ.
struct ObservationUncertainty {
    // Independent from observation to observation; must be above zero.
    double independent = 0.0;
    // This observation's coefficient of the one shared error; may be zero.
    double shared = 0.0;
};

// A point is free in the plane; a mark lies on the straight line from one
// point towards another, at an unknown distance from the first.
enum class NodeKind { Point, Mark };

struct Node {
    NodeKind kind = NodeKind::Point;
    // A point's approximate place; unused for a mark.
    Position approximatePosition;
    // A mark's line and its approximate distance from `from`; unused for a
    // point.
    NodeId from;
    NodeId towards;
    double approximateDistanceFromStart = 0.0;
};

// A distance observed between two nodes.
struct DistanceObservation {
    NodeId first;
    NodeId second;
    double observed = 0.0;
    ObservationUncertainty uncertainty;
};

// A two-dimensional network of points, marks on the lines between points and
// distances observed between any two of them, each pair as often as it was
// measured. The approximate places are where the adjustment starts; they
// need to be near enough for its iteration to find the solution.
//
// The first two points added fix the datum (the first one's place, the
// direction from it to the second), so they must not coincide.
class Network {
public:
    NodeId AddPoint(Position approximate);
    // Throws std::invalid_argument unless `from` and `towards` are two
    // different points (not marks) of this network.
    NodeId AddMark(NodeId from, NodeId towards, double approximateDistanceFromStart);
    // Throws std::invalid_argument unless both nodes belong to this network
    // and differ, and the independent uncertainty is above zero (and both
    // are finite).
    ObservationId AddDistance(NodeId first, NodeId second, double observed,
                              ObservationUncertainty uncertainty);

    const std::vector<Node>& Nodes() const { return nodes_; }
    const std::vector<DistanceObservation>& Observations() const { return observations_; }
    const Node& NodeAt(NodeId id) const { return nodes_.at(id.index); }
    const DistanceObservation& ObservationAt(ObservationId id) const
    {
        return observations_.at(id.index);
    }

    // The same network without one observation; the later observations move
    // up by one.
    Network Without(ObservationId left) const;
    // The same network starting from other places, one for each node (as
    // AdjustedNetwork::Positions gives them): a mark starts at its place's
    // distance along its line. Throws std::invalid_argument unless there is
    // a finite place for every node.
    Network StartingAt(const std::vector<Position>& places) const;

private:
    std::vector<Node> nodes_;
    std::vector<DistanceObservation> observations_;
};

} // namespace adjustment
