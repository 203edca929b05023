/*
 * Builds survey networks of taped distances for adjustment tests: small hand-made ones, a
 * four-sided plot with a mark on two of its sides, and a zigzag ring of many corners. Geometry is
 * computed from the true corner places. Each observation is its true length plus an optional tape
 * error, and each carries the uncertainty TapeUncertainty gives for that length. Random draws come
 * from a std::mt19937 in a fixed order, so one seed yields the same network every time.
 */
#include "support/sample_networks.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

using adjustment::NodeId;
using adjustment::Position;

adjustment::ObservationUncertainty TapeUncertainty(double length)
{
    // Worked for a 19,70 m reading: the independent part is √(0.000346² + 0.01²) ≈ 0.010006 m, and
    // ⌈19.70⌉ = 20 gives a shared part of 0.0004·20/√3 ≈ 0.00462 m.
    const double fixedPart = 0.0006 / std::sqrt(3.0);
    const double handling = 0.01;
    return {std::sqrt(fixedPart * fixedPart + handling * handling),
            0.0004 * std::ceil(length) / std::sqrt(3.0)};
}

adjustment::Network NetworkOf(const std::vector<Position>& approximatePlaces,
                              const std::vector<Taped>& readings)
{
    adjustment::Network n;
    // All points go in before any reading, so a reading may name any of them by its number.
    for (Position place : approximatePlaces)
        n.AddPoint(place);
    for (const Taped& r : readings)
        n.AddDistance(NodeId{r.first}, NodeId{r.second}, r.length, r.uncertainty);
    return n;
}

std::vector<double> DrawTapeErrors(const std::vector<double>& lengths, std::mt19937& random)
{
    std::normal_distribution<double> standard;
    // This is drawn once before the loop, so every error carries the same shared draw, scaled by
    // its own length's shared part. An empty list still uses one draw of the generator.
    const double shared = standard(random);
    std::vector<double> errors;
    for (double length : lengths) {
        const adjustment::ObservationUncertainty u = TapeUncertainty(length);
        errors.push_back(u.independent * standard(random) + u.shared * shared);
    }
    return errors;
}

std::vector<PlotLength> SevenReadingsAnd(const std::vector<PlotLength>& more)
{
    std::vector<PlotLength> lengths = sevenReadings;
    // Entries are appended without removing duplicates, so passing a length again adds a repeat
    // reading of it.
    lengths.insert(lengths.end(), more.begin(), more.end());
    return lengths;
}

namespace {

double DistanceBetween(Position a, Position b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The point at `distance` from `from` towards `towards`.
Position Along(Position from, Position towards, double distance)
{
    const double length = DistanceBetween(from, towards);
    return {from.x + (towards.x - from.x) * distance / length,
            from.y + (towards.y - from.y) * distance / length};
}

} // namespace

namespace {

// The points of a four-sided plot that its lengths run between.
enum class PlotPoint { BottomLeft, BottomRight, TopRight, TopLeft, LeftMark, BottomMark };

std::pair<PlotPoint, PlotPoint> EndsOf(PlotLength length)
{
    switch (length) {
    case PlotLength::Left:
        return {PlotPoint::BottomLeft, PlotPoint::TopLeft};
    case PlotLength::Right:
        return {PlotPoint::BottomRight, PlotPoint::TopRight};
    case PlotLength::Top:
        return {PlotPoint::TopLeft, PlotPoint::TopRight};
    case PlotLength::Bottom:
        return {PlotPoint::BottomLeft, PlotPoint::BottomRight};
    case PlotLength::PartLeft:
        return {PlotPoint::BottomLeft, PlotPoint::LeftMark};
    case PlotLength::PartBottom:
        return {PlotPoint::BottomLeft, PlotPoint::BottomMark};
    case PlotLength::CrossPiece:
        return {PlotPoint::LeftMark, PlotPoint::BottomMark};
    case PlotLength::Diagonal:
        return {PlotPoint::TopLeft, PlotPoint::BottomRight};
    case PlotLength::OtherDiagonal:
        return {PlotPoint::BottomLeft, PlotPoint::TopRight};
    }
    // Reached only for a value outside the named enumerators, since every case returns.
    throw std::logic_error("unknown plot length");
}

// The element of {bottom left, bottom right, top right, top left, left
// mark, bottom mark} that is this point.
template <class T>
T Pick(PlotPoint point, const T (&elements)[6])
{
    // Relies on the PlotPoint enumerators being declared in the same order as the arrays callers
    // pass, indices 0 to 5.
    return elements[static_cast<int>(point)];
}

} // namespace

double PlotShape::TrueLength(PlotLength length) const
{
    // Each mark lies towards its side's far corner at its partial length from the bottom-left
    // corner, so PartLeft and PartBottom come out as exactly those lengths.
    const Position places[6]{bottomLeft,
                             bottomRight,
                             topRight,
                             topLeft,
                             Along(bottomLeft, topLeft, partLeft),
                             Along(bottomLeft, bottomRight, partBottom)};
    const auto [first, second] = EndsOf(length);
    return DistanceBetween(Pick(first, places), Pick(second, places));
}

PlotShape ShapeFromReadings(double left, double right, double top, double bottom,
                            double partLeft, double partBottom, double crossPiece)
{
    // The law of cosines on the corner triangle gives the angle at the bottom-left corner. For the
    // garden, (25 + 16 − 39.69) / 40 = 0.03275, about 88.1°.
    const double cosine = (partLeft * partLeft + partBottom * partBottom -
                           crossPiece * crossPiece) /
                          (2.0 * partLeft * partBottom);
    const double angle = std::acos(cosine);
    PlotShape shape;
    shape.bottomRight = {bottom, 0.0};
    shape.topLeft = {left * std::cos(angle), left * std::sin(angle)};
    shape.partLeft = partLeft;
    shape.partBottom = partBottom;
    // The top-right corner is where the circles of the right side around
    // the bottom-right corner and the top side around the top-left corner
    // meet, on the side of the diagonal away from the bottom-left corner.
    const Position from = shape.bottomRight;
    const Position to = shape.topLeft;
    const double diagonal = DistanceBetween(from, to);
    // The circles have radius right around bottom right and radius top around top left. along is
    // the distance from bottom right to the foot of the perpendicular on the diagonal, and across
    // is the height above that foot.
    const double along = (right * right - top * top + diagonal * diagonal) / (2.0 * diagonal);
    const double across = std::sqrt(right * right - along * along);
    const Position unit{(to.x - from.x) / diagonal, (to.y - from.y) / diagonal};
    // Turning the unit vector clockwise points away from the bottom-left
    // corner, which lies to its left.
    shape.topRight = {from.x + along * unit.x + across * unit.y,
                      from.y + along * unit.y - across * unit.x};
    return shape;
}

PlotShape Garden()
{
    return ShapeFromReadings(28.45, 22.35, 19.70, 24.15, 5.0, 4.0, 6.30);
}

std::vector<NodeId> FourSidedPlot::Corners() const
{
    return {bottomLeft, bottomRight, topRight, topLeft};
}

FourSidedPlot MakeFourSidedPlot(const PlotShape& shape, const std::vector<PlotLength>& lengths,
                                const std::vector<double>& errors,
                                const std::optional<PlotShape>& start)
{
    FourSidedPlot plot;
    adjustment::Network& n = plot.network;
    // Off by decimetres unless a start is given.
    const double off = start ? 0.0 : 1.0;
    const PlotShape& from = start ? *start : shape;
    const auto moved = [off](Position p, double dx, double dy) {
        return Position{p.x + off * dx, p.y + off * dy};
    };
    plot.bottomLeft = n.AddPoint(from.bottomLeft);
    plot.bottomRight = n.AddPoint(moved(from.bottomRight, 0.3, 0.2));
    plot.topRight = n.AddPoint(moved(from.topRight, -0.4, 0.3));
    plot.topLeft = n.AddPoint(moved(from.topLeft, 0.2, -0.3));
    plot.leftMark = n.AddMark(plot.bottomLeft, plot.topLeft, from.partLeft + off * 0.1);
    plot.bottomMark = n.AddMark(plot.bottomLeft, plot.bottomRight, from.partBottom - off * 0.1);
    plot.lengths = lengths;
    const NodeId nodes[6]{plot.bottomLeft, plot.bottomRight, plot.topRight,
                          plot.topLeft,    plot.leftMark,    plot.bottomMark};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const auto [first, second] = EndsOf(lengths[i]);
        const double length = shape.TrueLength(lengths[i]);
        // The observed length and its uncertainty both come from the true shape, never from the
        // start. errors.at throws if a non-empty errors list is shorter than lengths.
        n.AddDistance(Pick(first, nodes), Pick(second, nodes), length + (errors.empty() ? 0.0 : errors.at(i)),
                      TapeUncertainty(length));
    }
    return plot;
}

RingPlot MakeRingPlot(int corners, int lengths, unsigned seed)
{
    if (lengths < 2 * corners || lengths > 3 * corners)
        throw std::invalid_argument("between two and three lengths per corner");
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> wobble(-1.0, 1.0);
    // Sides of about 10 m; every other corner 8 m further in, so that the
    // triangles of three neighbours are well shaped.
    const double radius = 10.0 * corners / (2.0 * std::numbers::pi) + 8.0;
    RingPlot ring;
    for (int i = 0; i < corners; ++i) {
        const double r = radius - (i % 2 == 0 ? 0.0 : 8.0) + wobble(random);
        const double angle = 2.0 * std::numbers::pi * i / corners;
        const Position place{r * std::cos(angle), r * std::sin(angle)};
        // truth keeps the place before the 5 cm offset, and true lengths are taken from it, while
        // the network starts from the offset place.
        ring.truth.push_back(place);
        ring.corners.push_back(ring.network.AddPoint(
            {place.x + 0.05 * wobble(random), place.y + 0.05 * wobble(random)}));
    }
    std::vector<std::pair<int, int>> pairs;
    // Steps 1, 2 and 3 are taken in turn, and filling stops at lengths. For 12 corners and 30
    // lengths that gives 12 sides, 12 next-but-one ties and the first 6 third-next ties.
    for (int step = 1; step <= 3; ++step)
        for (int i = 0; i < corners && static_cast<int>(pairs.size()) < lengths; ++i)
            pairs.emplace_back(i, (i + step) % corners);
    std::vector<double> trueLengths;
    for (const auto& [a, b] : pairs)
        trueLengths.push_back(DistanceBetween(ring.truth[static_cast<std::size_t>(a)],
                                              ring.truth[static_cast<std::size_t>(b)]));
    // Errors are drawn only after all corner wobbles, so the whole sequence depends on nothing but
    // the seed and the counts.
    const std::vector<double> errors = DrawTapeErrors(trueLengths, random);
    for (std::size_t k = 0; k < pairs.size(); ++k)
        ring.network.AddDistance(ring.corners[static_cast<std::size_t>(pairs[k].first)],
                                 ring.corners[static_cast<std::size_t>(pairs[k].second)],
                                 trueLengths[k] + errors[k], TapeUncertainty(trueLengths[k]));
    return ring;
}
