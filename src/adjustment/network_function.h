#pragma once

#include "adjustment/network.h"
#include "adjustment/network_state.h"

#include <vector>

namespace adjustment {

// The gradient of a function with respect to one node's place.
struct NodeGradient {
    NodeId node;
    PlaneGradient gradient;
};

// A differentiable function of the nodes' places, evaluated at some places:
// its value and its gradient there. Any such function can be handed to the
// adjustment for its uncertainty; only those that do not change when the
// whole network moves rigidly (lengths, areas, angles) have one that does
// not depend on the datum.
struct NetworkFunction {
    double value = 0.0;
    // A node may appear more than once; its gradients add up.
    std::vector<NodeGradient> gradient;
};

// The distance between two nodes, in metres.
NetworkFunction DistanceBetween(const std::vector<Position>& places, NodeId first,
                                NodeId second);

// The area enclosed by the polygon through the nodes in order, in square
// metres, by the shoelace formula: A = ½·|Σ (xᵢ·yᵢ₊₁ − xᵢ₊₁·yᵢ)|. The sign
// of the sum (the polygon's sense) is taken out, so that the area is positive
// either way round.
NetworkFunction PolygonArea(const std::vector<Position>& places,
                            const std::vector<NodeId>& corners);

// The angle at `vertex` from the direction towards `from` to the direction
// towards `to`, counter-clockwise in a right-handed system, in radians
// between 0 and 2π.
NetworkFunction AngleAt(const std::vector<Position>& places, NodeId vertex, NodeId from,
                        NodeId to);

} // namespace adjustment
