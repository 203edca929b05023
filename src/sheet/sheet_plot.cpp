/*
 * Draws the four-sided plot. The exact corners are placed centred at 1:N, the outline and the
 * optional diagonal are drawn solid and the tape triangle dashed. Then the side lengths, the
 * diagonal and the angle are written through one LabelPlacer that is given every drawn line. Each
 * label shows the measured figure, not a length taken from the placed corners.
 */
#include "sheet/sheet_plot.h"

#include "sheet/label_placement.h"
#include "text/number_text.h"

#include <cmath>
#include <string>
#include <vector>

namespace sheet {
namespace {

using geometry::TPlanPoint;

std::string MeasuredLength(double metres, char decimalSeparator)
{
    return text::FormatAtLeastTwoDecimals(metres, decimalSeparator) + " m";
}

} // namespace

void DrawSheetPlot(plan::Canvas& canvas, const TrueScalePlot& plot, SheetBox room, int denominator)
{
    const geometry::TPlanCorners placed = PlacedOnSheet(plot.corners, room, denominator);
    const TPlanPoint& bl = placed.BottomLeft;
    const TPlanPoint& br = placed.BottomRight;
    const TPlanPoint& tl = placed.TopLeft;
    const TPlanPoint& tr = placed.TopRight;
    const Segment bottom{bl, br};
    const Segment left{bl, tl};
    const Segment top{tl, tr};
    const Segment right{tr, br};
    const Segment diagonal{tl, br};

    // The marks on the left and the bottom side, laid off along the
    // measured angle as in the field; the sheet's Y grows downwards.
    const double perMetre = SheetUnitsPerMetre(denominator);
    // An angle of pi/2 puts the mark straight above bl, partLeft × perMetre units up.
    const TPlanPoint leftMark{bl.X + plot.lengths.partLeft * perMetre * std::cos(plot.angle),
                              bl.Y - plot.lengths.partLeft * perMetre * std::sin(plot.angle)};
    const TPlanPoint bottomMark{bl.X + plot.lengths.partBottom * perMetre, bl.Y};
    const std::vector<Segment> triangle = {
        {bl, leftMark}, {bl, bottomMark}, {leftMark, bottomMark}};

    canvas.SetPenColor(plan::black);
    std::vector<Segment> lines = {bottom, left, top, right};
    if (plot.content.showDiagonal)
        lines.push_back(diagonal);
    for (const Segment& line : lines)
        DrawSegment(canvas, line);
    canvas.SetPenStyle(plan::PenStyle::ThinDashed);
    for (const Segment& line : triangle)
        DrawSegment(canvas, line);
    canvas.SetPenStyle(plan::PenStyle::Solid);
    // The triangle joins lines only after drawing, so labels avoid it as well.
    lines.insert(lines.end(), triangle.begin(), triangle.end());

    const plan::PlanContent& content = plot.content;
    const char separator = content.decimalSeparator;
    // The mean of the four corners is the point that side labels are pushed away from.
    const TPlanPoint centre{(bl.X + br.X + tl.X + tr.X) / 4, (bl.Y + br.Y + tl.Y + tr.Y) / 4};
    canvas.AssignFont(content.labelFont);
    LabelPlacer placer(lines, room);
    const auto beside = [&](const Segment& line, const TPlanPoint& awayFrom, double metres) {
        WriteLabel(canvas, placer, MeasuredLength(metres, separator),
                   [&](double width, double height) {
                       return CentresBeside(line, awayFrom, width, height);
                   });
    };
    beside(left, centre, plot.lengths.left);
    beside(bottom, centre, plot.lengths.bottom);
    beside(top, centre, plot.lengths.top);
    beside(right, centre, plot.lengths.right);
    if (content.showDiagonal)
        beside(diagonal, bl, content.diagonal);
    // The angle label goes at CentresInAngle(bl, br, tl) whatever its size, and shows
    // content.angleDegrees.
    WriteLabel(canvas, placer, text::FormatGeneral(content.angleDegrees, separator) + " °",
               [&](double, double) { return CentresInAngle(bl, br, tl); });
}

} // namespace sheet
