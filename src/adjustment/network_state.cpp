/*
 * Turns a network's approximate nodes into places that the adjustment can move, and applies
 * corrections of the unknowns to them. The constructor walks the nodes once. The first point
 * becomes the origin and takes no unknown. The second point takes one unknown along its direction
 * from the first, and each later point takes two. Each mark takes one unknown, its distance along
 * the line between two other nodes. Unknowns are numbered in node order. A mark's place is read
 * from the current places of its line's ends, so marks follow whatever Apply does to those ends.
 */
#include "adjustment/network_state.h"

#include <cmath>
#include <stdexcept>

namespace adjustment {

NetworkState::NetworkState(const Network& network)
{
    const std::vector<Node>& nodes = network.Nodes();
    // Only points are counted, so marks that come first do not take the place of the first or
    // second point in the datum.
    std::size_t pointsSeen = 0;
    nodes_.reserve(nodes.size());
    for (const Node& node : nodes) {
        NodeState state;
        if (node.kind == NodeKind::Mark) {
            state.freedom = Freedom::MarkDistance;
            // A mark keeps its distance from its line's start in x; Apply and LocalPositionOf only
            // ever use that x.
            state.local = {node.approximateDistanceFromStart, 0.0};
            state.from = node.from;
            state.towards = node.towards;
            state.firstUnknown = unknownCount_;
            unknownCount_ += 1;
        } else if (pointsSeen == 0) {
            origin_ = node.approximatePosition;
            state.freedom = Freedom::Fixed;
        } else {
            // Later points are held relative to the origin. For example, approximate (1000.5,
            // 2000.25) with origin (1000, 2000) gives local (0.5, 0.25).
            state.local = {node.approximatePosition.x - origin_.x,
                           node.approximatePosition.y - origin_.y};
            state.firstUnknown = unknownCount_;
            if (pointsSeen == 1) {
                const double length = std::hypot(state.local.x, state.local.y);
                // Written as a negated comparison so that a NaN length throws as well as a zero
                // one.
                if (!(length > 0.0))
                    throw std::invalid_argument("the first two points of a network coincide");
                // For example, local (3, 4) gives length 5 and direction (0.6, 0.8); the point's
                // one unknown then moves it along this vector only.
                datumDirection_ = {state.local.x / length, state.local.y / length};
                state.freedom = Freedom::AlongLine;
                unknownCount_ += 1;
            } else {
                unknownCount_ += 2;
            }
        }
        if (node.kind == NodeKind::Point)
            ++pointsSeen;
        nodes_.push_back(state);
    }
    // Checked after the loop, because marks may come between points.
    if (pointsSeen < 2)
        throw std::invalid_argument("a network needs at least two points");
}

NetworkState::MarkLine NetworkState::LineOf(const NodeState& mark) const
{
    const Position from = nodes_[mark.from.index].local;
    const Position towards = nodes_[mark.towards.index].local;
    const double dx = towards.x - from.x;
    const double dy = towards.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Coinciding ends leave the direction undefined; NaN then reaches the
    // design and the adjustment reports the network as not determined.
    return {{dx / length, dy / length}, length};
}

Position NetworkState::LocalPositionOf(NodeId node) const
{
    const NodeState& state = nodes_.at(node.index);
    if (state.freedom != Freedom::MarkDistance)
        return state.local;
    const Position from = nodes_[state.from.index].local;
    const MarkLine line = LineOf(state);
    // Start plus t times the unit direction. For example, from (0, 0) towards (6, 8) with t = 5
    // gives (3, 4).
    return {from.x + state.local.x * line.direction.x, from.y + state.local.x * line.direction.y};
}

Position NetworkState::PositionOf(NodeId node) const
{
    const Position local = LocalPositionOf(node);
    return {origin_.x + local.x, origin_.y + local.y};
}

std::vector<Position> NetworkState::Positions() const
{
    std::vector<Position> positions;
    positions.reserve(nodes_.size());
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        positions.push_back(PositionOf(NodeId{i}));
    return positions;
}

void NetworkState::Apply(const Eigen::VectorXd& correction)
{
    for (NodeState& state : nodes_) {
        // Entries are read at firstUnknown (and the next one for a free point), as numbered by the
        // constructor.
        const auto unknown = static_cast<Eigen::Index>(state.firstUnknown);
        switch (state.freedom) {
        case Freedom::Free:
            state.local.x += correction[unknown];
            state.local.y += correction[unknown + 1];
            break;
        case Freedom::AlongLine:
            // The one unknown is a signed distance along datumDirection_, so the second point
            // never leaves its line from the first.
            state.local.x += correction[unknown] * datumDirection_.x;
            state.local.y += correction[unknown] * datumDirection_.y;
            break;
        case Freedom::MarkDistance:
            // Only the mark's distance changes; its ends move by their own entries, and the mark's
            // place follows both.
            state.local.x += correction[unknown];
            break;
        case Freedom::Fixed:
            break;
        }
    }
}

} // namespace adjustment
