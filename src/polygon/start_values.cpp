/*
 * Turns a checked polygon set into a first shape for the adjustment. FindStartValues measures the
 * distances, and Build plans a TriangleConstruction, realizes it with the sides SearchSides picks,
 * records in Choices what decided each step's side and hands what no triangle reached to
 * PlaceByStress. A shape whose corners run clockwise is rebuilt mirrored where the user chose
 * sides, and reflected if it still runs clockwise. Only then are the corner-triangle marks
 * appended and the whole shape moved into the plot frame, so the marks are shifted and turned with
 * the corners.
 */
#include "polygon/start_values.h"

#include "polygon/boundary.h"
#include "polygon/measured_distances.h"
#include "polygon/mirror_search.h"
#include "polygon/stress_majorization.h"
#include "polygon/triangle_construction.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <variant>

namespace polygon {

namespace {

// The user's and the lengths' decisions pass through unchanged; a free one is graded by the
// boundary: Crossing when the sides taken already cross it, Open when flipping this step also
// keeps it, otherwise OnlyWithoutCrossing.
ChoiceKind KindOf(Decision decision, bool kept, bool keptFlipped)
{
    switch (decision) {
    case Decision::ByLengths:
        return ChoiceKind::ByLengths;
    case Decision::ByUser:
        return ChoiceKind::ByUser;
    case Decision::Free:
        break;
    }
    if (!kept)
        return ChoiceKind::Crossing;
    return keptFlipped ? ChoiceKind::Open : ChoiceKind::OnlyWithoutCrossing;
}

// What flipping each step alone, the later ones following it, does to the
// boundary.
std::vector<MirrorChoice> Choices(const TriangleConstruction& construction,
                                  const std::vector<Side>& sides,
                                  const std::vector<Point>& positions, std::size_t cornerCount,
                                  std::size_t built)
{
    const auto cornersOf = [&](const std::vector<Point>& points) {
        return std::span<const Point>(points).first(cornerCount);
    };
    // The corners are the first cornerCount positions. The rule flag passed on is whether the
    // current corners pass KeepsBoundary with it set, and each flipped shape is judged under that
    // same flag, so current and flipped shapes are compared alike.
    const bool fourSidedRule = KeepsBoundary(construction, cornersOf(positions), true);
    const bool kept = KeepsBoundary(construction, cornersOf(positions), fourSidedRule);
    std::vector<MirrorChoice> choices;
    const auto& steps = construction.Steps();
    for (std::size_t i = 0; i < built; ++i) {
        const Step& step = steps[i];
        const std::optional<Places> places = PlacesOf(step, positions);
        if (!places)
            continue;
        const Decision decision = construction.OptionsFor(i, *places, positions).decision;
        bool keptFlipped = false;
        // Only a free step is tried flipped: step i alone changes side and Realize rebuilds from i
        // on, the later steps keeping their sides. The flip counts as keeping the boundary only if
        // every step built before is built again and the corners pass the same rule.
        if (decision == Decision::Free) {
            std::vector<Side> flipped = sides;
            flipped[i] = Opposite(flipped[i]);
            std::vector<Point> moved = positions;
            keptFlipped = construction.Realize(flipped, moved, i) >= built &&
                          KeepsBoundary(construction, cornersOf(moved), fourSidedRule);
        }
        choices.push_back(
            {step.point, step.from, step.to, sides[i], KindOf(decision, kept, keptFlipped)});
    }
    return choices;
}

// A linear search of a's neighbours for b; nothing where the two were not measured against each
// other.
std::optional<double> MeasuredDistance(const MeasuredDistances& distances, PointId a, PointId b)
{
    const auto& neighbours = distances.neighbours[a];
    const auto found = std::find_if(neighbours.begin(), neighbours.end(),
                                    [&](const Neighbour& n) { return n.point == b; });
    if (found == neighbours.end())
        return std::nullopt;
    return found->distance;
}

struct Attempt {
    StartShape shape;
    std::optional<StartProblem> problem;
};

Attempt Build(const PolygonSet& set, const MeasuredDistances& distances, bool mirrored)
{
    auto planned = TriangleConstruction::Plan(set, distances, mirrored);
    if (const auto* problem = std::get_if<StartProblem>(&planned))
        return {{}, *problem};
    const auto& construction = std::get<TriangleConstruction>(planned);
    const std::size_t cornerCount = set.corners.size();

    Attempt attempt;
    std::vector<Point>& positions = attempt.shape.positions;
    positions.resize(set.PointCount());
    const std::vector<Side> sides = SearchSides(construction, cornerCount, set.PointCount());
    // A triangle whose three readings cannot close names a misreading. Where
    // only the anchors' placed distance leaves it open, the sides or the
    // tape's errors, added up triangle by triangle, moved them: the rest is
    // left to stress majorization.
    const std::size_t built = construction.Realize(sides, positions);
    // Only the step at which Realize stopped is tested, against the measured distance of its
    // anchors rather than their placed one.
    if (built < construction.Steps().size()) {
        const Step& step = construction.Steps()[built];
        const std::optional<double> anchorsApart =
            MeasuredDistance(distances, step.from, step.to);
        if (anchorsApart && !TriangleCloses(step.fromDistance, step.toDistance, *anchorsApart))
            return {{},
                    StartProblem{StartProblemReason::TriangleDoesNotClose, step.point, step.from,
                                 step.to}};
    }
    attempt.shape.choices = Choices(construction, sides, positions, cornerCount, built);

    // The baseline pair and every realized step count as placed; the remaining points, planned
    // steps included, go to PlaceByStress and are listed in placedByStress in point order.
    std::vector<bool> placed(set.PointCount(), false);
    placed[construction.First()] = true;
    placed[construction.Second()] = true;
    for (std::size_t i = 0; i < built; ++i)
        placed[construction.Steps()[i].point] = true;
    for (PointId point = 0; point < set.PointCount(); ++point)
        if (!placed[point])
            attempt.shape.placedByStress.push_back(point);
    // The first point no chain of lengths reaches is reported as NotConnected, with that point in
    // all three fields.
    if (const std::optional<PointId> unreached = PlaceByStress(distances, placed, positions))
        attempt.problem =
            StartProblem{StartProblemReason::NotConnected, *unreached, *unreached, *unreached};
    return attempt;
}

// Mirroring across the x axis puts every point on the other side of each line, so each recorded
// side flips with it.
void Reflect(StartShape& shape)
{
    for (Point& p : shape.positions)
        p.y = -p.y;
    for (MirrorChoice& choice : shape.choices)
        choice.side = Opposite(choice.side);
}

// Corner A to the origin, B onto the positive x axis.
void ToPlotFrame(std::vector<Point>& positions)
{
    // Translates position 0 to the origin, then rotates by minus the angle of position 1: with c
    // and s its direction, (x, y) becomes (c x + s y, c y − s x). Example: position 1 at (0, 2)
    // gives c = 0, s = 1 and lands at (2, 0).
    const Point origin = positions[0];
    for (Point& p : positions)
        p = {p.x - origin.x, p.y - origin.y};
    const double length = std::hypot(positions[1].x, positions[1].y);
    // Coincident first points, or a length that is not a number, leave the shape only translated.
    if (!(length > 0.0))
        return;
    const double c = positions[1].x / length;
    const double s = positions[1].y / length;
    for (Point& p : positions)
        p = {c * p.x + s * p.y, c * p.y - s * p.x};
    positions[1].y = 0.0;
}

void AddMarks(const PolygonSet& set, std::vector<Point>& positions)
{
    const std::size_t n = set.corners.size();
    const auto along = [&](PointId corner, PointId end, double distance) {
        const Point& k = positions[corner];
        const Point& e = positions[end];
        const double side = std::hypot(e.x - k.x, e.y - k.y);
        const double t = side > 0.0 ? distance / side : 0.0;
        return Point{k.x + t * (e.x - k.x), k.y + t * (e.y - k.y)};
    };
    for (const CornerTriangle& triangle : set.cornerTriangles) {
        const PointId corner = triangle.corner;
        // The corner indices wrap, so corner 0's previous corner is n − 1; the mark towards the
        // previous corner is appended first.
        positions.push_back(along(corner, (corner + n - 1) % n, triangle.towardsPrevious));
        positions.push_back(along(corner, (corner + 1) % n, triangle.towardsNext));
    }
}

} // namespace

StartValues FindStartValues(const PolygonSet& set)
{
    const MeasuredDistances distances = MeasureDistances(set);
    if (distances.problem)
        return {std::nullopt, distances.problem};
    Attempt attempt = Build(set, distances, false);
    if (attempt.problem)
        return {std::nullopt, attempt.problem};
    const auto corners = [&] {
        return std::span<const Point>(attempt.shape.positions).first(set.corners.size());
    };
    if (SignedArea(corners()) < 0.0) {
        // To be drawn counterclockwise the shape is reflected, so the user's
        // sides must hold in the mirror image.
        if (!set.chosenSides.empty()) {
            // Building with the user's sides mirrored gives the mirror image of a shape that
            // honours them, so reflecting it afterwards honours them and runs counterclockwise.
            attempt = Build(set, distances, true);
            if (attempt.problem)
                return {std::nullopt, attempt.problem};
        }
        // The corners lambda reads attempt anew, so this tests the rebuilt positions, which may
        // already run counterclockwise.
        if (SignedArea(corners()) < 0.0)
            Reflect(attempt.shape);
    }
    AddMarks(set, attempt.shape.positions);
    ToPlotFrame(attempt.shape.positions);
    return {std::move(attempt.shape), std::nullopt};
}

} // namespace polygon
