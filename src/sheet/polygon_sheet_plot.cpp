/*
 * Draws a plot of any number of corners on the sheet. The points and both ends of every measured
 * length go through one centring pass, so they share bounds. The closed boundary is drawn solid
 * and the lengths that are not sides dashed. Side labels and then point names are written through
 * one LabelPlacer, which is given the boundary and the dashed lines.
 */
#include "sheet/polygon_sheet_plot.h"

#include "sheet/label_placement.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace sheet {
namespace {

using geometry::TPlanPoint;

// Reached only after the empty check in DrawPolygonSheetPlot, so count is at least one.
TPlanPoint Centroid(const std::vector<TPlanPoint>& points)
{
    TPlanPoint sum{0.0, 0.0};
    for (const TPlanPoint& point : points) {
        sum.X += point.X;
        sum.Y += point.Y;
    }
    const double count = static_cast<double>(points.size());
    return {sum.X / count, sum.Y / count};
}

// Centres for a point's name around it, just clear of the point: first
// away from the middle of the plot, then turning an eighth at a time.
std::vector<TPlanPoint> CentresAround(const TPlanPoint& point, const TPlanPoint& middle,
                                      double width, double height)
{
    // The label's centre lies half the box's diagonal plus labelClearance from the point, so no
    // corner of the box reaches the point at any angle; a 300 × 400 box gives 250 plus the
    // clearance.
    const double reach = std::hypot(width, height) / 2 + labelClearance;
    const double away = std::atan2(point.Y - middle.Y, point.X - middle.X);
    std::vector<TPlanPoint> centres;
    // Eight directions: straight away from the middle first, then alternately either side, ending
    // at pi, back toward the middle.
    for (const int turn : {0, 1, -1, 2, -2, 3, -3, 4}) {
        const double angle = away + turn * std::numbers::pi / 4;
        centres.push_back({point.X + reach * std::cos(angle), point.Y + reach * std::sin(angle)});
    }
    return centres;
}

} // namespace

void DrawPolygonSheetPlot(plan::Canvas& canvas, const TrueScalePolygon& polygon, SheetBox room,
                          int denominator)
{
    if (polygon.points.empty())
        return;
    // The lengths' ends go through the same placing as the points, whose
    // bounds they share.
    std::vector<TPlanPoint> places = PlacesYDown(polygon);
    const std::size_t pointCount = places.size();
    for (const plan::PlanLength& length : polygon.lengths) {
        // Y is negated as PlacesYDown does, so the length ends land on the same flipped axes as
        // the points.
        places.push_back({length.from.x, -length.from.y});
        places.push_back({length.to.x, -length.to.y});
    }
    const std::vector<TPlanPoint> placed = PlacedOnSheet(places, room, denominator);
    const std::vector<TPlanPoint> points(placed.begin(),
                                         placed.begin() + static_cast<std::ptrdiff_t>(pointCount));
    // The boundary is drawn whole, also along sides no one measured; the
    // measured sides only label it.
    std::vector<Segment> boundary;
    // Only the first cornerCount points are corners, and the modulo closes the ring from the last
    // corner back to the first.
    for (std::size_t i = 0; i < polygon.cornerCount; ++i)
        boundary.push_back({points[i], points[(i + 1) % polygon.cornerCount]});
    std::vector<Segment> labelledSides;
    std::vector<Segment> others;
    for (std::size_t i = 0; i < polygon.lengths.size(); ++i) {
        // Each length added two consecutive entries after the points, so length i's ends sit at
        // pointCount + 2i and the entry after it.
        const Segment line{placed[pointCount + 2 * i], placed[pointCount + 2 * i + 1]};
        (polygon.lengths[i].side ? labelledSides : others).push_back(line);
    }

    canvas.SetPenColor(plan::black);
    for (const Segment& line : boundary)
        DrawSegment(canvas, line);
    canvas.SetPenStyle(plan::PenStyle::ThinDashed);
    for (const Segment& line : others)
        DrawSegment(canvas, line);
    canvas.SetPenStyle(plan::PenStyle::Solid);

    std::vector<Segment> lines = boundary;
    lines.insert(lines.end(), others.begin(), others.end());
    const TPlanPoint middle = Centroid(points);
    canvas.AssignFont(polygon.labelFont);
    LabelPlacer placer(lines, room);
    // side steps through labelledSides in the same order the side lengths were sorted into it, and
    // it advances before the empty-label check so later sides stay matched.
    std::size_t side = 0;
    for (const plan::PlanLength& length : polygon.lengths) {
        if (!length.side)
            continue;
        const Segment& line = labelledSides[side++];
        if (length.label.empty())
            continue;
        WriteLabel(canvas, placer, length.label, [&](double width, double height) {
            return CentresBeside(line, middle, width, height);
        });
    }
    for (std::size_t i = 0; i < pointCount; ++i) {
        WriteLabel(canvas, placer, polygon.points[i].name, [&](double width, double height) {
            return CentresAround(points[i], middle, width, height);
        });
    }
}

} // namespace sheet
