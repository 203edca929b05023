#pragma once

#include "geometry/plan_corners.h"
#include "plan/canvas.h"
#include "sheet/paper.h"
#include "sheet/sheet_layout.h"

#include <cmath>
#include <string>
#include <vector>

namespace sheet {

// A text's box on the sheet in sheet units, Y growing downwards.
struct LabelBox {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// A straight line drawn on the sheet, in sheet units.
struct Segment {
    geometry::TPlanPoint from;
    geometry::TPlanPoint to;
};

// What a label keeps free towards every line and every other label: a text
// touching a line hides it behind its white box, and two touching texts
// read as one.
constexpr double labelClearance = 1.0 * sheetUnitsPerMillimetre;

// The shortest distance between the box and the line; 0 where they meet.
double Distance(const LabelBox& box, const Segment& line);
// The shortest distance between two boxes; 0 where they meet.
double Distance(const LabelBox& a, const LabelBox& b);

// Places labels one after another, each at the first of its candidate
// centres where it keeps the clearance from every line, from every label
// placed before it and from the room's edges.
class LabelPlacer {
public:
    LabelPlacer(std::vector<Segment> lines, SheetBox room);

    // The box at the first candidate that keeps clear; where none does, at
    // the first candidate, which is the label's natural place.
    LabelBox Place(double width, double height, const std::vector<geometry::TPlanPoint>& centres);

private:
    bool KeepsClear(const LabelBox& box) const;

    std::vector<Segment> lines_;
    std::vector<LabelBox> placed_;
    SheetBox room_;
};

// Centres for a label beside a line, nearest its middle first: on the side
// away from the given point (outside the plot for a side of it), then on the
// other side; each a little further off when nearer is taken.
std::vector<geometry::TPlanPoint> CentresBeside(const Segment& line,
                                                const geometry::TPlanPoint& awayFrom, double width,
                                                double height);

// Centres for a label in the angle between two lines from the corner, along
// the line that halves it: near the corner inside the angle first, then
// near it in the opposite angle outside, then further inside.
std::vector<geometry::TPlanPoint> CentresInAngle(const geometry::TPlanPoint& corner,
                                                 const geometry::TPlanPoint& alongOne,
                                                 const geometry::TPlanPoint& alongOther);

// Draws the line with the canvas's pen, rounded to whole sheet units.
void DrawSegment(plan::Canvas& canvas, const Segment& line);

// Writes the label at the first clear one of the centres its box gives:
// centresFor(width, height) lists them.
template <typename Centres>
void WriteLabel(plan::Canvas& canvas, LabelPlacer& placer, const std::string& label,
                const Centres& centresFor)
{
    const double width = canvas.TextWidth(label);
    const double height = canvas.TextHeight(label);
    const LabelBox box = placer.Place(width, height, centresFor(width, height));
    canvas.TextOut(static_cast<int>(std::lround(box.left)), static_cast<int>(std::lround(box.top)),
                   label);
}

} // namespace sheet
