#pragma once

#include "adjustment/network.h"

#include <Eigen/Core>

#include <cstddef>
#include <vector>

namespace adjustment {

// A gradient with respect to one node's place: ∂f/∂x and ∂f/∂y.
struct PlaneGradient {
    double x = 0.0;
    double y = 0.0;
};

// Where the nodes of a network are during the adjustment, and which unknowns
// move them.
//
// The datum holds the first point still and lets the second one move only
// along the line from the first one towards its approximate place, which
// leaves every unknown that a rigid motion does not: each further point
// has two, each mark one (its distance along its line), the second point one.
// Anything that does not depend on where the network lies (lengths, areas,
// angles, residuals, tests) is the same under every datum.
//
// Places are held relative to the first point's approximate place, so that
// far-away coordinates do not eat the digits of corrections of 1e-10 m.
class NetworkState {
public:
    // Throws std::invalid_argument when the network has fewer than two
    // points or its first two coincide.
    explicit NetworkState(const Network& network);

    std::size_t UnknownCount() const { return unknownCount_; }

    // The place in the caller's coordinates.
    Position PositionOf(NodeId node) const;
    std::vector<Position> Positions() const;
    // The place relative to the first point's approximate place.
    Position LocalPositionOf(NodeId node) const;

    // Moves every node by a correction of the unknowns.
    void Apply(const Eigen::VectorXd& correction);

    // Calls add(unknown, coefficient) for every unknown that moves the node,
    // with the chain rule's coefficient that turns the gradient of a
    // function with respect to the node's place into its gradient with
    // respect to the unknowns. An unknown may come more than once.
    template <class Add>
    void ForEachUnknown(NodeId node, PlaneGradient gradient, Add add) const;

private:
    enum class Freedom { Fixed, AlongLine, Free, MarkDistance };
    struct NodeState {
        Freedom freedom = Freedom::Free;
        std::size_t firstUnknown = 0;
        // A point's place relative to the origin, or a mark's distance from
        // the start of its line in `x`.
        Position local;
        // A mark's line.
        NodeId from;
        NodeId towards;
    };
    // The unit vector from a mark's start towards its end, and the length
    // between them.
    struct MarkLine {
        Position direction;
        double length = 0.0;
    };
    MarkLine LineOf(const NodeState& mark) const;
    void ForEachPointUnknown(const NodeState& point, PlaneGradient gradient, auto add) const;

    Position origin_;
    // The second point's direction of movement.
    Position datumDirection_;
    std::vector<NodeState> nodes_;
    std::size_t unknownCount_ = 0;
};

template <class Add>
void NetworkState::ForEachUnknown(NodeId node, PlaneGradient gradient, Add add) const
{
    const NodeState& state = nodes_[node.index];
    if (state.freedom != Freedom::MarkDistance) {
        ForEachPointUnknown(state, gradient, add);
        return;
    }
    // The mark sits at p = A + t·e with e = (B − A)/|B − A|. With
    // P = I − e·eᵀ (the part across the line), ∂p/∂t = e,
    // ∂p/∂B = t·P/|B − A| and ∂p/∂A = I − t·P/|B − A|; each transposed
    // times the gradient.
    const MarkLine line = LineOf(state);
    const double t = state.local.x;
    const double along = gradient.x * line.direction.x + gradient.y * line.direction.y;
    add(state.firstUnknown, along);
    const PlaneGradient across{gradient.x - along * line.direction.x,
                               gradient.y - along * line.direction.y};
    const double share = t / line.length;
    ForEachPointUnknown(nodes_[state.towards.index], {share * across.x, share * across.y}, add);
    ForEachPointUnknown(nodes_[state.from.index],
                        {gradient.x - share * across.x, gradient.y - share * across.y}, add);
}

void NetworkState::ForEachPointUnknown(const NodeState& point, PlaneGradient gradient,
                                       auto add) const
{
    switch (point.freedom) {
    case Freedom::Free:
        add(point.firstUnknown, gradient.x);
        add(point.firstUnknown + 1, gradient.y);
        break;
    case Freedom::AlongLine:
        add(point.firstUnknown, gradient.x * datumDirection_.x + gradient.y * datumDirection_.y);
        break;
    case Freedom::Fixed:
    case Freedom::MarkDistance:
        break;
    }
}

} // namespace adjustment
