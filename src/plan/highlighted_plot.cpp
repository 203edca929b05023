/*
 * Draws the accuracy window's small plan. The plot's corners are fitted into the picture box, and
 * each taped length is resolved to a segment between corners or corner-triangle marks. The lines
 * are drawn in three passes: the outline readings in the outline colour, then the measured check
 * diagonals dashed in grey, then each suspect length doubled in the suspect colour, so the
 * suspects lie over everything else. A box that gives no finite, positive scale draws nothing. The
 * canvas's pen colour is left at the suspect colour.
 */
#include "plan/highlighted_plot.h"

#include "plan/point.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

namespace plan {
namespace {

using geometry::TPlanPoint;

struct Segment {
    TPlanPoint from;
    TPlanPoint to;
};

// The point at that distance from `from` towards `to`.
TPlanPoint Along(const TPlanPoint& from, const TPlanPoint& to, double distance)
{
    const double length = std::hypot(to.X - from.X, to.Y - from.Y);
    // The point moves by the unit direction times the distance: from (0,0) towards (0,10), a
    // distance of 3 gives (0,3). Coincident points return from, so there is no division by zero.
    if (length == 0.0)
        return from;
    return {from.X + (to.X - from.X) * distance / length,
            from.Y + (to.Y - from.Y) * distance / length};
}

Segment SegmentOf(const HighlightedPlot& plot, const accuracy::TapedLength& length)
{
    const geometry::TPlanCorners& c = plot.corners;
    const TPlanPoint markLeft = Along(c.BottomLeft, c.TopLeft, plot.partLeft);
    const TPlanPoint markBottom = Along(c.BottomLeft, c.BottomRight, plot.partBottom);
    if (const auto* diagonal = std::get_if<accuracy::CheckDiagonal>(&length))
        return *diagonal == accuracy::CheckDiagonal::TopLeftToBottomRight
                   ? Segment{c.TopLeft, c.BottomRight}
                   : Segment{c.BottomLeft, c.TopRight};
    // Side readings join their two corners. The part readings run from the bottom-left corner to a
    // triangle mark, and the cross-piece, reached after the switch, joins the two marks.
    switch (std::get<geometry::Reading>(length)) {
    case geometry::Reading::Left:
        return {c.BottomLeft, c.TopLeft};
    case geometry::Reading::Right:
        return {c.BottomRight, c.TopRight};
    case geometry::Reading::Top:
        return {c.TopLeft, c.TopRight};
    case geometry::Reading::Bottom:
        return {c.BottomLeft, c.BottomRight};
    case geometry::Reading::PartLeft:
        return {c.BottomLeft, markLeft};
    case geometry::Reading::PartBottom:
        return {c.BottomLeft, markBottom};
    case geometry::Reading::CrossPiece:
        break;
    }
    return {markLeft, markBottom};
}

// From metres to device units: the plot's box fitted into the picture.
class Fit {
public:
    Fit(const geometry::TPlanCorners& c, int width, int height)
    {
        const std::pair<double, double> xs = std::minmax(
            {c.BottomLeft.X, c.BottomRight.X, c.TopLeft.X, c.TopRight.X});
        const std::pair<double, double> ys = std::minmax(
            {c.BottomLeft.Y, c.BottomRight.Y, c.TopLeft.Y, c.TopRight.Y});
        left_ = xs.first;
        top_ = ys.first;
        // The margin is a twelfth of the shorter side, at least 2: a 240 by 180 box gets 15 all
        // round, leaving 210 by 150 for the plot.
        const int margin = std::max(2, std::min(width, height) / 12);
        // One factor for both axes, the tighter one. A plot with no width gets an infinite factor
        // there and takes the other one. A plot with no extent at all stays infinite, and a box
        // smaller than twice the margin goes negative; IsUsable rejects both.
        scale_ = std::min((width - 2 * margin) / (xs.second - xs.first),
                          (height - 2 * margin) / (ys.second - ys.first));
        // Centred in the picture.
        offsetX_ = (width - scale_ * (xs.second - xs.first)) / 2.0;
        offsetY_ = (height - scale_ * (ys.second - ys.first)) / 2.0;
    }

    bool IsUsable() const { return std::isfinite(scale_) && scale_ > 0.0; }

    TPoint operator()(const TPlanPoint& p) const
    {
        // Y is not turned, because plan metres already grow downwards; the smallest Y lands at the
        // top of the plot's box.
        return {static_cast<int>(std::lround(offsetX_ + (p.X - left_) * scale_)),
                static_cast<int>(std::lround(offsetY_ + (p.Y - top_) * scale_))};
    }

private:
    double left_ = 0.0;
    double top_ = 0.0;
    double scale_ = 0.0;
    double offsetX_ = 0.0;
    double offsetY_ = 0.0;
};

void Line(Canvas& canvas, TPoint from, TPoint to)
{
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
}

// Dashes of 6 and gaps of 4 device units, the last dash cut at the end.
void DashedLine(Canvas& canvas, TPoint from, TPoint to)
{
    const double dx = to.X - from.X;
    const double dy = to.Y - from.Y;
    const double length = std::hypot(dx, dy);
    constexpr double dash = 6.0;
    constexpr double period = 10.0;
    const auto at = [&](double distance) {
        return TPoint{static_cast<int>(std::lround(from.X + dx * distance / length)),
                      static_cast<int>(std::lround(from.Y + dy * distance / length))};
    };
    // A run of 25 units draws 0–6, 10–16 and 20–25. A zero length draws nothing, so at never
    // divides by zero.
    for (double start = 0.0; start < length; start += period)
        Line(canvas, at(start), at(std::min(start + dash, length)));
}

// Twice as strong as the outline: the line drawn again one unit across its
// run.
void StrongLine(Canvas& canvas, TPoint from, TPoint to, bool dashed)
{
    // Mostly vertical lines are doubled one unit to the right. All others, including 45°, are
    // doubled one unit down.
    const bool steep = std::abs(to.Y - from.Y) > std::abs(to.X - from.X);
    const TPoint shift = steep ? TPoint{1, 0} : TPoint{0, 1};
    for (const TPoint offset : {TPoint{0, 0}, shift}) {
        const TPoint a{from.X + offset.X, from.Y + offset.Y};
        const TPoint b{to.X + offset.X, to.Y + offset.Y};
        // A suspect diagonal keeps its dashes, as in the check pass, while suspect sides are
        // solid.
        if (dashed)
            DashedLine(canvas, a, b);
        else
            Line(canvas, a, b);
    }
}

} // namespace

void DrawHighlightedPlot(Canvas& canvas, const HighlightedPlot& plot, int width, int height)
{
    const Fit fit(plot.corners, width, height);
    if (!fit.IsUsable())
        return;
    // Resolves a taped length, either a side reading or a diagonal, to its two device end points.
    const auto device = [&](const accuracy::TapedLength& length) {
        const Segment segment = SegmentOf(plot, length);
        return std::pair{fit(segment.from), fit(segment.to)};
    };

    canvas.SetPenColor(outlineColor);
    for (const geometry::Reading reading : geometry::allReadings) {
        const auto [from, to] = device(reading);
        Line(canvas, from, to);
    }
    canvas.SetPenColor(checkColor);
    // Only the diagonals listed in checks are drawn in this pass.
    for (const accuracy::CheckDiagonal diagonal : plot.checks) {
        const auto [from, to] = device(diagonal);
        DashedLine(canvas, from, to);
    }
    canvas.SetPenColor(suspectColor);
    for (const accuracy::TapedLength& suspect : plot.suspects) {
        const auto [from, to] = device(suspect);
        StrongLine(canvas, from, to, std::holds_alternative<accuracy::CheckDiagonal>(suspect));
    }
}

} // namespace plan
