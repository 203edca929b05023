/*
 * Places text labels on the sheet so they keep clear of the drawn lines, of labels placed earlier
 * and of the room's edges. CentresBeside and CentresInAngle list candidate centres in order of
 * preference. LabelPlacer::Place tries them in that order through KeepsClear and records each box
 * it places, so the order of Place calls decides which label gets the better spot. Box-to-line and
 * box-to-box distances back that check, with Liang–Barsky clipping to detect overlap.
 */
#include "sheet/label_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace sheet {
namespace {

using geometry::TPlanPoint;

// Lets distances below be written in millimetres of sheet.
constexpr double mm = sheetUnitsPerMillimetre;

// Where along a line a label may stand, its middle first.
constexpr std::array<double, 5> placesAlong = {0.5, 0.35, 0.65, 0.2, 0.8};
// How far beyond the clearance a label may move off its line, in
// clearances: nearest first, never so far that it seems to name another.
constexpr std::array<double, 5> stepsOff = {0.5, 2, 5, 11, 23};
// How far from its corner the angle's label may stand: near it inside the
// angle, else near it outside, else further inside (across a thin plot).
constexpr double nearInAngle = 20 * mm;
constexpr double furthestOutside = 30 * mm;
constexpr double furthestInAngle = 60 * mm;

TPlanPoint Minus(const TPlanPoint& a, const TPlanPoint& b)
{
    return {a.X - b.X, a.Y - b.Y};
}

TPlanPoint Unit(const TPlanPoint& v)
{
    const double length = std::hypot(v.X, v.Y);
    // A zero or non-finite length gives the zero vector, which CentresBeside and CentresInAngle
    // test for.
    if (length == 0.0 || !std::isfinite(length))
        return {0.0, 0.0};
    return {v.X / length, v.Y / length};
}

double Distance(const TPlanPoint& p, const LabelBox& box)
{
    // Along each axis the gap is 0 while the point lies within the box's span. For example, a
    // point 3 units left of the box and within its height is 3 away.
    const double dx = std::max({box.left - p.X, 0.0, p.X - (box.left + box.width)});
    const double dy = std::max({box.top - p.Y, 0.0, p.Y - (box.top + box.height)});
    return std::hypot(dx, dy);
}

double Distance(const TPlanPoint& p, const Segment& line)
{
    const TPlanPoint d = Minus(line.to, line.from);
    const double lengthSquared = d.X * d.X + d.Y * d.Y;
    // The projection parameter is clamped to [0, 1], so the nearest point stays on the segment. A
    // line of zero length measures from its start point.
    const double t =
        lengthSquared == 0.0
            ? 0.0
            : std::clamp(((p.X - line.from.X) * d.X + (p.Y - line.from.Y) * d.Y) / lengthSquared,
                         0.0, 1.0);
    return std::hypot(p.X - (line.from.X + t * d.X), p.Y - (line.from.Y + t * d.Y));
}

// Whether any part of the line lies in the box (Liang–Barsky clipping).
bool Crosses(const LabelBox& box, const Segment& line)
{
    const double dx = line.to.X - line.from.X;
    const double dy = line.to.Y - line.from.Y;
    double enter = 0.0;
    double leave = 1.0;
    // Keeps the part of the line where p·t <= q.
    const auto clip = [&](double p, double q) {
        // With p at 0 the line runs parallel to this edge, so it is wholly inside or wholly
        // outside it, depending on q's sign.
        if (p == 0.0)
            return q >= 0.0;
        const double t = q / p;
        // A negative p marks where the line enters the slab, a positive p where it leaves. Once
        // enter passes leave, nothing is left inside.
        if (p < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    // The four calls clip against the left, right, top and bottom edges in turn. && stops at the
    // first edge that leaves nothing.
    return clip(-dx, line.from.X - box.left) && clip(dx, box.left + box.width - line.from.X) &&
           clip(-dy, line.from.Y - box.top) && clip(dy, box.top + box.height - line.from.Y);
}

} // namespace

double Distance(const LabelBox& box, const Segment& line)
{
    if (Crosses(box, line))
        return 0.0;
    const double right = box.left + box.width;
    const double bottom = box.top + box.height;
    // A segment and a box that do not meet are nearest either at a segment end or at a box corner,
    // so the minimum of these six distances is the gap.
    return std::min(
        {Distance(line.from, box), Distance(line.to, box),
         Distance(TPlanPoint{box.left, box.top}, line), Distance(TPlanPoint{right, box.top}, line),
         Distance(TPlanPoint{box.left, bottom}, line), Distance(TPlanPoint{right, bottom}, line)});
}

double Distance(const LabelBox& a, const LabelBox& b)
{
    // The gap along each axis is 0 where the boxes overlap on that axis, so boxes that overlap
    // only in X are measured by their Y gap.
    const double dx = std::max({b.left - (a.left + a.width), 0.0, a.left - (b.left + b.width)});
    const double dy = std::max({b.top - (a.top + a.height), 0.0, a.top - (b.top + b.height)});
    return std::hypot(dx, dy);
}

LabelPlacer::LabelPlacer(std::vector<Segment> lines, SheetBox room)
    : lines_(std::move(lines)), room_(room)
{
}

LabelBox LabelPlacer::Place(double width, double height, const std::vector<TPlanPoint>& centres)
{
    const auto boxAt = [&](const TPlanPoint& centre) {
        return LabelBox{centre.X - width / 2, centre.Y - height / 2, width, height};
    };
    const auto clear = std::find_if(centres.begin(), centres.end(),
                                    [&](const TPlanPoint& c) { return KeepsClear(boxAt(c)); });
    // If no candidate keeps clear, the first one is used; centres must hold at least one entry for
    // front() to be valid.
    const LabelBox box = boxAt(clear != centres.end() ? *clear : centres.front());
    // Boxes placed at the fallback are recorded too, so later labels still keep clear of them.
    placed_.push_back(box);
    return box;
}

bool LabelPlacer::KeepsClear(const LabelBox& box) const
{
    // The box must lie wholly inside the room.
    if (box.left < room_.left || box.top < room_.top ||
        box.left + box.width > room_.left + room_.width ||
        box.top + box.height > room_.top + room_.height)
        return false;
    // The comparison is strict, so a gap of exactly one clearance does not count as clear.
    return std::all_of(lines_.begin(), lines_.end(),
                       [&](const Segment& line) { return Distance(box, line) > labelClearance; }) &&
           std::all_of(placed_.begin(), placed_.end(), [&](const LabelBox& other) {
               return Distance(box, other) > labelClearance;
           });
}

std::vector<TPlanPoint> CentresBeside(const Segment& line, const TPlanPoint& awayFrom, double width,
                                      double height)
{
    const TPlanPoint along = Minus(line.to, line.from);
    // The left-hand normal of the line. A zero-length line has none and falls back to pointing up,
    // since Y grows downwards.
    TPlanPoint normal = Unit({-along.Y, along.X});
    if (normal.X == 0.0 && normal.Y == 0.0)
        normal = {0.0, -1.0};
    const TPlanPoint middle{(line.from.X + line.to.X) / 2, (line.from.Y + line.to.Y) / 2};
    const TPlanPoint outwards = Minus(middle, awayFrom);
    // The normal is flipped when needed so that side 1.0 below faces away from awayFrom.
    if (normal.X * outwards.X + normal.Y * outwards.Y < 0.0)
        normal = {-normal.X, -normal.Y};
    // How far the box reaches from its centre towards the line.
    const double reach = (std::fabs(normal.X) * width + std::fabs(normal.Y) * height) / 2;

    std::vector<TPlanPoint> centres;
    // The loops run side, then step, then place, giving 2 × 5 × 5 = 50 centres. All five places at
    // one distance come before any place one step further off.
    for (const double side : {1.0, -1.0})
        for (const double steps : stepsOff)
            for (const double place : placesAlong) {
                // With steps at 0.5, the box's near edge lies 1.5 clearances from the line.
                const double off = side * (reach + (1 + steps) * labelClearance);
                centres.push_back({line.from.X + place * along.X + off * normal.X,
                                   line.from.Y + place * along.Y + off * normal.Y});
            }
    return centres;
}

std::vector<TPlanPoint> CentresInAngle(const TPlanPoint& corner, const TPlanPoint& alongOne,
                                       const TPlanPoint& alongOther)
{
    const TPlanPoint one = Unit(Minus(alongOne, corner));
    const TPlanPoint other = Unit(Minus(alongOther, corner));
    // The sum of the two unit vectors halves the angle. For a straight angle it is zero, so a
    // perpendicular to the first line is used instead.
    TPlanPoint halving = Unit({one.X + other.X, one.Y + other.Y});
    if (halving.X == 0.0 && halving.Y == 0.0)
        halving = {-one.Y, one.X};
    std::vector<TPlanPoint> centres;
    const auto along = [&](double from, double to, double direction) {
        // This steps one clearance at a time, from `from` up to and including `to`. With a
        // clearance of 1 mm that gives 20 points inside, 30 outside and 40 further inside.
        for (double distance = from; distance <= to; distance += labelClearance)
            centres.push_back({corner.X + direction * distance * halving.X,
                               corner.Y + direction * distance * halving.Y});
    };
    along(labelClearance, nearInAngle, 1.0);
    along(labelClearance, furthestOutside, -1.0);
    // It starts one clearance past nearInAngle, so no centre of the first run is repeated.
    along(nearInAngle + labelClearance, furthestInAngle, 1.0);
    return centres;
}

void DrawSegment(plan::Canvas& canvas, const Segment& line)
{
    // Canvas coordinates are integers, so the end points are rounded to the nearest whole sheet
    // unit.
    canvas.MoveTo(static_cast<int>(std::lround(line.from.X)),
                  static_cast<int>(std::lround(line.from.Y)));
    canvas.LineTo(static_cast<int>(std::lround(line.to.X)),
                  static_cast<int>(std::lround(line.to.Y)));
}

} // namespace sheet
