/*
 * Plans and realizes the shape triangle by triangle. Plan fixes a measured baseline pair, then
 * repeatedly adds the unplaced point with most placed neighbours, anchored on the pair that meets
 * it nearest a right angle, and records its ties and a planned side. Realize replays the steps for
 * any list of sides, each point at one of the two places PlacesOf computes from its anchors'
 * current positions. OptionsFor decides a step's side from the user's choice, the tie lengths or,
 * failing both, the turn of the three point numbers.
 */
#include "polygon/triangle_construction.h"

#include "polygon/boundary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>

namespace polygon {

namespace {

// Marks a point without an order; as the largest size_t it compares after every real order.
constexpr std::size_t notPlaced = std::numeric_limits<std::size_t>::max();

// The area of a triangle from its sides, in Kahan's form that keeps its
// digits for needle-shaped triangles; 0 for a flat one, also where the
// longest side exceeds the other two by up to flatTriangleGap; nothing where
// the sides do not close.
std::optional<double> TriangleArea(double r1, double r2, double d)
{
    std::array<double, 3> sides{r1, r2, d};
    std::sort(sides.begin(), sides.end(), std::greater<>());
    const double a = sides[0];
    const double b = sides[1];
    const double c = sides[2];
    // Sorted longest first, the sides close unless the longest exceeds the others' sum by more
    // than flatTriangleGap plus a relative rounding allowance; within that the product is 0 or
    // negative and counts as flat. Example: 3, 4, 5 gives 12·2·4·6 = 576 and area 6.
    if (a - (b + c) > flatTriangleGap + 1e-12 * a)
        return std::nullopt;
    const double product = (a + (b + c)) * (c - (a - b)) * (c + (a - b)) * (a + (b - c));
    return product > 0.0 ? 0.25 * std::sqrt(product) : 0.0;
}

// Metres: the height at which a flat triangle is built is one that leaves
// it open by this much. A point exactly on the line between its anchors
// would leave the adjustment's normal equations singular (it could move
// across the line without changing any length, to first order).
constexpr double flatOpening = 0.03;

double FlatHeight(double r1, double r2)
{
    // A point at height h over the line lengthens each anchor length by about h²/(2r), opening the
    // two together by h²(r1 + r2)/(2 r1 r2); this h makes that flatOpening. Example: r1 = r2 = 10
    // gives h ≈ 0.548, each length about 10.015.
    return std::sqrt(2.0 * flatOpening * r1 * r2 / (r1 + r2));
}

// How far the longest side reaches beyond the other two together.
double Gap(double r1, double r2, double d)
{
    return std::max({r1 - (r2 + d), r2 - (r1 + d), d - (r1 + r2), 0.0});
}

int Sign(double value)
{
    return (value > 0.0) - (value < 0.0);
}

// The turn of three points taken in the order of their numbers.
int SortedTurn(std::array<PointId, 3> points, std::array<Point, 3> at)
{
    // Sorting the positions by point number makes the sign independent of which point is new and
    // which anchor comes first.
    std::array<std::size_t, 3> byNumber{0, 1, 2};
    std::sort(byNumber.begin(), byNumber.end(),
              [&](std::size_t a, std::size_t b) { return points[a] < points[b]; });
    return Sign(Turn(at[byNumber[0]], at[byNumber[1]], at[byNumber[2]]));
}

} // namespace

bool TriangleCloses(double r1, double r2, double d)
{
    return TriangleArea(r1, r2, d).has_value();
}

double TieMisfit(const Point& place, const std::vector<Neighbour>& ties,
                 std::span<const Point> positions)
{
    // The largest absolute difference between a place's distance to a tie and that tie's length; 0
    // without ties.
    double worst = 0.0;
    for (const Neighbour& tie : ties) {
        const Point& other = positions[tie.point];
        worst = std::max(
            worst, std::fabs(std::hypot(place.x - other.x, place.y - other.y) - tie.distance));
    }
    return worst;
}

namespace {

bool InTriangle(const MeasuredDistances& distances, PointId a, PointId b)
{
    // True when some third point has lengths to both a and b, so a triangle can be built on the
    // pair.
    std::set<PointId> ofA;
    for (const Neighbour& n : distances.neighbours[a])
        ofA.insert(n.point);
    return std::any_of(distances.neighbours[b].begin(), distances.neighbours[b].end(),
                       [&](const Neighbour& n) { return ofA.contains(n.point); });
}

std::optional<Neighbour> FirstPair(const MeasuredDistances& distances, PointId& start)
{
    const auto& neighbours = distances.neighbours;
    // Corners A and B make the baseline when measured against each other and sharing a third
    // point.
    for (const Neighbour& n : neighbours[0]) {
        if (n.point == 1 && InTriangle(distances, 0, 1)) {
            start = 0;
            return n;
        }
    }
    // Otherwise the lowest-numbered pair sharing a third point, then any measured pair; n.point >
    // a visits each pair once. Nothing when there are no lengths.
    for (bool needTriangle : {true, false}) {
        for (PointId a = 0; a < neighbours.size(); ++a) {
            for (const Neighbour& n : neighbours[a]) {
                if (n.point > a && (!needTriangle || InTriangle(distances, a, n.point))) {
                    start = a;
                    return n;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Places> PlacesOf(const Step& step, std::span<const Point> positions)
{
    const Point& from = positions[step.from];
    const Point& to = positions[step.to];
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double d = std::hypot(dx, dy);
    // Coincident anchors, or a distance that is not a number, give no places.
    if (!(d > 0.0))
        return std::nullopt;
    const std::optional<double> area = TriangleArea(step.fromDistance, step.toDistance, d);
    if (!area)
        return std::nullopt;
    const double r1 = step.fromDistance;
    const double r2 = step.toDistance;
    // The foot lies (r1² − r2² + d²)/(2d) from `from`; left adds the height along the line's
    // direction turned a quarter counterclockwise, right subtracts it. Example: anchors (0, 0) and
    // (5, 0), r1 = 3, r2 = 4: foot 1.8, height 2.4, left (1.8, 2.4), right (1.8, −2.4).
    const double along = ((r1 - r2) * (r1 + r2) + d * d) / (2.0 * d);
    const double height = *area > 0.0 ? 2.0 * *area / d : FlatHeight(r1, r2);
    const double ux = dx / d;
    const double uy = dy / d;
    const Point foot{from.x + along * ux, from.y + along * uy};
    return Places{{foot.x - height * uy, foot.y + height * ux},
                  {foot.x + height * uy, foot.y - height * ux}};
}

TriangleConstruction::TriangleConstruction(const PolygonSet& set, bool mirrored)
    : mirrored_(mirrored), placed_(set.PointCount(), false), order_(set.PointCount(), notPlaced)
{
    for (const ChosenSide& choice : set.chosenSides)
        chosen_[choice.point] = choice;
}

std::variant<TriangleConstruction, StartProblem>
TriangleConstruction::Plan(const PolygonSet& set, const MeasuredDistances& distances, bool mirrored)
{
    TriangleConstruction construction(set, mirrored);
    const std::size_t pointCount = set.PointCount();
    PointId start = 0;
    const std::optional<Neighbour> firstPair = FirstPair(distances, start);
    if (!firstPair)
        return StartProblem{StartProblemReason::NotConnected, 0, 0, 0};
    construction.first_ = start;
    construction.second_ = firstPair->point;
    construction.baseline_ = firstPair->distance;

    std::vector<Point> positions(pointCount);
    positions[start] = {0.0, 0.0};
    positions[firstPair->point] = {firstPair->distance, 0.0};
    // Counts each point's placed neighbours; place also records order: 0 and 1 for the baseline, 2
    // + i for step i.
    std::vector<std::size_t> placedNeighbours(pointCount, 0);
    const auto place = [&](PointId point, std::size_t order) {
        construction.placed_[point] = true;
        construction.order_[point] = order;
        for (const Neighbour& n : distances.neighbours[point])
            ++placedNeighbours[n.point];
    };
    place(start, 0);
    place(firstPair->point, 1);

    for (;;) {
        PointId next = notPlaced;
        // The unplaced point with most placed neighbours, at least two, ties to the lowest number;
        // planning ends when none has two.
        for (PointId point = 0; point < pointCount; ++point) {
            if (!construction.placed_[point] && placedNeighbours[point] >= 2 &&
                (next == notPlaced || placedNeighbours[point] > placedNeighbours[next]))
                next = point;
        }
        if (next == notPlaced)
            break;

        std::vector<Neighbour> anchors;
        for (const Neighbour& n : distances.neighbours[next])
            if (construction.placed_[n.point])
                anchors.push_back(n);
        // The pair that meets the point at the angle nearest a right one, or
        // the one that misses closing least.
        std::pair<std::size_t, std::size_t> best{0, 1};
        double bestSine = -1.0;
        double leastGap = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < anchors.size(); ++i) {
            for (std::size_t j = i + 1; j < anchors.size(); ++j) {
                const Point& a = positions[anchors[i].point];
                const Point& b = positions[anchors[j].point];
                const double apart = std::hypot(a.x - b.x, a.y - b.y);
                const std::optional<double> area =
                    TriangleArea(anchors[i].distance, anchors[j].distance, apart);
                // The sine of the angle at the new point is 2·area/(r1 r2), 1 at a right angle; a
                // pair that does not close gets −1, so any closing pair beats every non-closing
                // one, and among those the smallest gap wins.
                const double sine =
                    area ? 2.0 * *area / (anchors[i].distance * anchors[j].distance) : -1.0;
                const double gap = Gap(anchors[i].distance, anchors[j].distance, apart);
                if (sine > bestSine || (bestSine < 0.0 && gap < leastGap)) {
                    bestSine = sine;
                    leastGap = gap;
                    best = {i, j};
                }
            }
        }

        Step step{next,
                  anchors[best.first].point,
                  anchors[best.second].point,
                  anchors[best.first].distance,
                  anchors[best.second].distance,
                  {}};
        // The anchors not chosen become ties, which later tell the two places apart.
        for (std::size_t i = 0; i < anchors.size(); ++i)
            if (i != best.first && i != best.second)
                step.ties.push_back(anchors[i]);
        construction.steps_.push_back(std::move(step));
        const std::size_t index = construction.steps_.size() - 1;
        const Step& placedStep = construction.steps_[index];
        const std::optional<Places> places = PlacesOf(placedStep, positions);
        Side side = Side::Left;
        // Planning takes the first option, so later steps pick anchors and sides from these
        // positions.
        if (places) {
            side = construction.OptionsFor(index, *places, positions).sides.front();
            positions[next] = side == Side::Left ? places->left : places->right;
        } else {
            // On the line between the anchors, only to plan what follows.
            const Point& from = positions[placedStep.from];
            const Point& to = positions[placedStep.to];
            // It splits the segment in the ratio fromDistance : toDistance.
            const double share =
                placedStep.fromDistance / (placedStep.fromDistance + placedStep.toDistance);
            positions[next] = {from.x + share * (to.x - from.x), from.y + share * (to.y - from.y)};
        }
        construction.plannedSides_.push_back(side);
        place(next, 2 + index);
    }
    return construction;
}

void TriangleConstruction::PlaceFirstTwo(std::vector<Point>& positions) const
{
    positions[first_] = {0.0, 0.0};
    positions[second_] = {baseline_, 0.0};
}

std::size_t TriangleConstruction::Realize(std::span<const Side> sides,
                                          std::vector<Point>& positions, std::size_t fromStep) const
{
    // From step 0 the baseline is placed; otherwise positions before fromStep are taken as they
    // are.
    if (fromStep == 0)
        PlaceFirstTwo(positions);
    for (std::size_t i = fromStep; i < steps_.size(); ++i) {
        const std::optional<Places> places = PlacesOf(steps_[i], positions);
        // Returns the first step whose anchors give no places; that point and later ones keep
        // their old positions.
        if (!places)
            return i;
        positions[steps_[i].point] = sides[i] == Side::Left ? places->left : places->right;
    }
    return steps_.size();
}

StepOptions TriangleConstruction::OptionsFor(std::size_t index, const Places& places,
                                             std::span<const Point> positions) const
{
    const Step& step = steps_[index];
    const std::size_t when = 2 + index;

    const auto chosen = chosen_.find(step.point);
    // A user choice counts only when both its reference points were placed before this one and the
    // two places lie strictly on opposite sides of its line; its side, swapped for a mirrored
    // build, is then taken, a positive Turn standing for Left.
    if (chosen != chosen_.end() && order_[chosen->second.from] < when &&
        order_[chosen->second.to] < when) {
        const Point& from = positions[chosen->second.from];
        const Point& to = positions[chosen->second.to];
        const int leftPlace = Sign(Turn(from, to, places.left));
        const int rightPlace = Sign(Turn(from, to, places.right));
        if (leftPlace * rightPlace < 0) {
            const Side wanted = mirrored_ ? Opposite(chosen->second.side) : chosen->second.side;
            const bool leftPlaceWanted = (leftPlace > 0) == (wanted == Side::Left);
            return {Decision::ByUser, {leftPlaceWanted ? Side::Left : Side::Right}};
        }
    }

    if (!step.ties.empty()) {
        const double leftMisfit = TieMisfit(places.left, step.ties, positions);
        const double rightMisfit = TieMisfit(places.right, step.ties, positions);
        const Side better = leftMisfit <= rightMisfit ? Side::Left : Side::Right;
        // Tie misfits differing by more than mirrorSeparation let the lengths decide; otherwise
        // both sides stay open, the better-fitting first.
        if (std::fabs(leftMisfit - rightMisfit) > mirrorSeparation)
            return {Decision::ByLengths, {better}};
        return {Decision::Free, {better, Opposite(better)}};
    }

    // Counterclockwise when taken in the order of their numbers, as every
    // three corners of a convex plot drawn counterclockwise are.
    const int leftTurn = SortedTurn({step.from, step.to, step.point},
                                    {positions[step.from], positions[step.to], places.left});
    const Side preferred = leftTurn > 0 ? Side::Left : Side::Right;
    return {Decision::Free, {preferred, Opposite(preferred)}};
}

} // namespace polygon
