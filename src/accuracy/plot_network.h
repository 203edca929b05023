#pragma once

#include "accuracy/accuracy_request.h"
#include "accuracy/repeated_reading.h"
#include "adjustment/network.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace accuracy {

// The nine lengths a user can tape on a plot: the seven readings, then the
// diagonal from top left to bottom right and the one from bottom left to top
// right.
inline constexpr std::array<TapedLength, 9> allTapedLengths = {
    geometry::Reading::Left,       geometry::Reading::Right,
    geometry::Reading::Top,        geometry::Reading::Bottom,
    geometry::Reading::PartLeft,   geometry::Reading::PartBottom,
    geometry::Reading::CrossPiece, CheckDiagonal::TopLeftToBottomRight,
    CheckDiagonal::BottomLeftToTopRight};

// The length's name for other programs: a reading's key as geometry::KeyOf
// gives it, "diagonal" (top left to bottom right) or "otherDiagonal".
std::string_view KeyOf(TapedLength length);

// One observation of the plot's network: which length it tapes, and which
// taping of that length it is where the user taped it more than once.
struct PlotObservation {
    TapedLength length = geometry::Reading::Left;
    // 1 for the first taping, 2 for the second and so on; empty where the
    // length was taped only once.
    std::optional<int> taping;
};

// A four-sided plot as a tape network: the four corners, the marks of the
// corner triangle as one unknown each on their sides, and every taped length
// as an observation, each with its uncertainty from the tape model (the
// tape's length part shared by all). The corners run bottom left, bottom
// right, top right, top left, counter-clockwise; the network starts from the
// plot the seven readings give.
struct PlotNetwork {
    adjustment::Network network;
    std::array<adjustment::NodeId, 4> corners{};
    adjustment::NodeId leftMark;
    adjustment::NodeId bottomMark;
    // In the network's order: the seven readings, the check diagonals given
    // (top left to bottom right first), then the repeats in their order.
    std::vector<PlotObservation> observations;

    // The nodes at the ends of a length.
    std::array<adjustment::NodeId, 2> EndsOf(TapedLength length) const;
    // The corners in their order.
    std::vector<adjustment::NodeId> Corners() const;
};

// Empty where the seven readings give no plot (FindCalculationProblem) or
// where a taped length is not above 0, which no distance can be.
std::optional<PlotNetwork> BuildPlotNetwork(const AccuracyRequest& request);

} // namespace accuracy
