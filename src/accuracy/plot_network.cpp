/*
 * Turns an accuracy request into a tape network for adjustment, with four corners and two marks as
 * nodes and each taped length as a distance carrying its tape uncertainty. BuildPlotNetwork
 * gathers the seven readings, then any check diagonals, then the repeats. It seeds the node
 * positions from the plot CornersOf lays out and maps each length to its two nodes through EndsOf.
 * NumberTapings runs last, over the finished observation list, so lengths taped more than once get
 * their numbers.
 */
#include "accuracy/plot_network.h"

#include "accuracy/plot_corners.h"
#include "accuracy/set_problem.h"
#include "accuracy/variance_budget.h"

#include <algorithm>

namespace accuracy {
namespace {

// Pairs the reading's independent part from the tape model with the signed shared error of the
// tape for this length.
adjustment::ObservationUncertainty UncertaintyOf(double length, const TapeModel& tape)
{
    const ReadingUncertainty u = tape.UncertaintyOf(length);
    return {u.independent, static_cast<double>(SignedSharedError(length, tape))};
}

// Which taping of its length each observation is, where there is more than one.
void NumberTapings(std::vector<PlotObservation>& observations)
{
    for (PlotObservation& o : observations) {
        const auto sameLength = [&](const PlotObservation& other) {
            return other.length == o.length;
        };
        // A length taped once keeps an empty taping. Otherwise every observation of that length is
        // numbered in list order. The renumbering repeats for each of them and gives the same 1,
        // 2, 3 each time. Example: Left plus one repeat of Left gives the reading 1 and the repeat
        // 2.
        if (std::count_if(observations.begin(), observations.end(), sameLength) < 2)
            continue;
        int taping = 0;
        for (PlotObservation& same : observations)
            if (sameLength(same))
                same.taping = ++taping;
    }
}

} // namespace

std::string_view KeyOf(TapedLength length)
{
    if (const auto* reading = std::get_if<geometry::Reading>(&length))
        return geometry::KeyOf(*reading);
    // A TapedLength that is not a Reading must be a CheckDiagonal, so this get cannot miss.
    return std::get<CheckDiagonal>(length) == CheckDiagonal::TopLeftToBottomRight
               ? "diagonal"
               : "otherDiagonal";
}

std::array<adjustment::NodeId, 2> PlotNetwork::EndsOf(TapedLength length) const
{
    // The binding order follows the corners array: bottom left, bottom right, top right, top left.
    const auto [bottomLeft, bottomRight, topRight, topLeft] = corners;
    if (const auto* diagonal = std::get_if<CheckDiagonal>(&length))
        return *diagonal == CheckDiagonal::TopLeftToBottomRight
                   ? std::array{topLeft, bottomRight}
                   : std::array{bottomLeft, topRight};
    switch (std::get<geometry::Reading>(length)) {
    case geometry::Reading::Left:
        return {bottomLeft, topLeft};
    case geometry::Reading::Right:
        return {bottomRight, topRight};
    case geometry::Reading::Top:
        return {topLeft, topRight};
    case geometry::Reading::Bottom:
        return {bottomLeft, bottomRight};
    case geometry::Reading::PartLeft:
        return {bottomLeft, leftMark};
    case geometry::Reading::PartBottom:
        return {bottomLeft, bottomMark};
    case geometry::Reading::CrossPiece:
        break;
    }
    // Only the cross piece arrives here, by the break: it runs between the two marks, not between
    // corners.
    return {leftMark, bottomMark};
}

std::vector<adjustment::NodeId> PlotNetwork::Corners() const
{
    return {corners.begin(), corners.end()};
}

std::optional<PlotNetwork> BuildPlotNetwork(const AccuracyRequest& request)
{
    const geometry::Measurements& m = request.readings;
    // The set is checked first because CornersOf requires a set the calculation accepts.
    if (FindCalculationProblem(m))
        return std::nullopt;
    std::vector<std::pair<TapedLength, double>> taped;
    for (geometry::Reading reading : geometry::allReadings)
        taped.emplace_back(reading, geometry::LengthOf(m, reading));
    if (request.checkTopLeftToBottomRight)
        taped.emplace_back(CheckDiagonal::TopLeftToBottomRight, *request.checkTopLeftToBottomRight);
    if (request.checkBottomLeftToTopRight)
        taped.emplace_back(CheckDiagonal::BottomLeftToTopRight, *request.checkBottomLeftToTopRight);
    for (const RepeatedReading& repeat : request.repeats)
        taped.emplace_back(repeat.length, repeat.metres);
    // Written as !(x > 0) so that NaN is refused as well as zero and negative lengths, which the
    // calculation itself would accept.
    if (std::any_of(taped.begin(), taped.end(), [](const auto& t) { return !(t.second > 0.0); }))
        return std::nullopt;

    // The plot as the calculation lays it out, the bottom side along the x
    // axis; the calculation's y runs down the screen, the network's up.
    const PlotCorners laidOut = CornersOf(m);
    // With no top right, the top and right circles do not meet and the network has no starting
    // position.
    if (!laidOut.topRight)
        return std::nullopt;
    const auto [topLeft, bottomRight, topRight] = laidOut;

    PlotNetwork plot;
    adjustment::Network& n = plot.network;
    // The y values are negated to turn the calculation's y-down frame into the network's y-up one.
    // Example: left 10 at a right angle gives a top left of (0, −10), which becomes the node (0,
    // 10).
    plot.corners = {n.AddPoint({0.0, 0.0}), n.AddPoint({bottomRight.X, 0.0}),
                    n.AddPoint({topRight->X, -topRight->Y}), n.AddPoint({topLeft.X, -topLeft.Y})};
    // The corners are added before the marks, so indexes 0, 3 and 1 name bottom left, top left and
    // bottom right.
    plot.leftMark = n.AddMark(plot.corners[0], plot.corners[3], m.partLeft);
    plot.bottomMark = n.AddMark(plot.corners[0], plot.corners[1], m.partBottom);
    for (const auto& [length, metres] : taped) {
        const auto [first, second] = plot.EndsOf(length);
        n.AddDistance(first, second, metres, UncertaintyOf(metres, request.tape));
        // Observations stay parallel to the network's distances, in the same order; tapings are
        // filled in afterwards.
        plot.observations.push_back({length, std::nullopt});
    }
    NumberTapings(plot.observations);
    return plot;
}

} // namespace accuracy
