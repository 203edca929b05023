#include "plan/draw_plan.h"

#include "geometry/checked_arithmetic.h"
#include "plan/length_text.h"
#include "text/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace plan {
namespace {

using geometry::Extended;
using geometry::HoldAsDouble;
using geometry::TPlanPoint;

constexpr int headingPoints = 14;
constexpr int labelPoints = 10;
// How far the bottom and top labels stand above their place, and the angle
// label away from its corner, in device units.
constexpr int labelGap = 5;

// Device coordinates stay within this, so that the label shifts added to them
// cannot leave the integer range.
constexpr std::int64_t deviceLimit = std::int64_t{1} << 30;

// The nearest whole device unit, a half to the even neighbour; beyond the
// 64-bit range this is an invalid operation. A plan left unscaled can lie
// beyond the device range; it then lies on one straight line (its span the
// other way is zero), so pinning it to the edge of that range keeps every
// line's direction.
int Round(Extended value)
{
    return static_cast<int>(std::clamp(geometry::RoundHalfEven(value), -deviceLimit, deviceLimit));
}

// The working copy of the corners, transformed in place into device units.
class WorkingCorners {
public:
    explicit WorkingCorners(const geometry::TPlanCorners& corners) : corners_(corners) {}

    const geometry::TPlanCorners& Corners() const { return corners_; }

    void FitInto(const TPlanTarget& target)
    {
        const TPlanPoint& origin = corners_.BottomLeft;
        double minX = origin.X, maxX = origin.X, minY = origin.Y, maxY = origin.Y;
        for (const TPlanPoint* corner : All()) {
            minX = std::min(minX, corner->X);
            maxX = std::max(maxX, corner->X);
            minY = std::min(minY, corner->Y);
            maxY = std::max(maxY, corner->Y);
        }
        for (TPlanPoint* corner : All()) {
            corner->X = HoldAsDouble(corner->X - static_cast<Extended>(minX));
            corner->Y = HoldAsDouble(corner->Y - static_cast<Extended>(minY));
        }
        Scale(target, HoldAsDouble(maxX - static_cast<Extended>(minX)),
              HoldAsDouble(maxY - static_cast<Extended>(minY)));
        for (TPlanPoint* corner : All()) {
            corner->X = HoldAsDouble(corner->X + static_cast<Extended>(target.OffsetX));
            corner->Y = HoldAsDouble(corner->Y + static_cast<Extended>(target.OffsetY));
        }
    }

private:
    std::array<TPlanPoint*, 4> All()
    {
        return {&corners_.BottomLeft, &corners_.BottomRight, &corners_.TopLeft, &corners_.TopRight};
    }

    // One factor for both axes keeps the plot's proportions; the one that
    // fills the room in the tighter direction wins, the height on a tie.
    // Where no factor can be formed the plan stays one metre to the unit.
    void Scale(const TPlanTarget& target, double spanX, double spanY)
    {
        if (spanX == 0.0 || spanY == 0.0)
            return;
        const double fx = static_cast<double>(target.FitWidth / static_cast<Extended>(spanX));
        const double fy = static_cast<double>(target.FitHeight / static_cast<Extended>(spanY));
        if (!std::isfinite(fx) || !std::isfinite(fy))
            return;
        const bool byHeight = fy <= fx;
        const Extended room = byHeight ? target.FitHeight : target.FitWidth;
        const Extended span = byHeight ? spanY : spanX;
        for (TPlanPoint* corner : All()) {
            corner->X = static_cast<double>(room * corner->X / span);
            corner->Y = static_cast<double>(room * corner->Y / span);
        }
    }

    geometry::TPlanCorners corners_;
};

// Which extent of a label's text moves it across: the left and right side
// labels move by half their height, all others by half their width.
enum class Across { ByWidth, ByHeight };

// Writes a label about the middle between two corners. It moves up by half
// its width, not its height: that is where the labels have always stood.
void WriteLabel(Canvas& canvas, const std::string& text, const TPlanPoint& p, const TPlanPoint& q,
                Across across, int shiftDown)
{
    const Extended width = canvas.TextWidth(text);
    const Extended height = canvas.TextHeight(text);
    const Extended extentX = across == Across::ByHeight ? height : width;
    const Extended extentY = width;
    const int x = Round(p.X + ((q.X - static_cast<Extended>(p.X)) - extentX) / 2);
    const int y = Round(p.Y + ((q.Y - static_cast<Extended>(p.Y)) - extentY) / 2) + shiftDown;
    canvas.TextOut(x, y, text);
}

// The plan from corners already placed in device units.
void DrawPlacedPlan(Canvas& canvas, const geometry::TPlanCorners& deviceCorners, TPoint headingPos,
                    TPoint areaPos, const PlanContent& content)
{
    canvas.SetPenColor(black);
    const TPlanPoint& BL = deviceCorners.BottomLeft;
    const TPlanPoint& BR = deviceCorners.BottomRight;
    const TPlanPoint& TL = deviceCorners.TopLeft;
    const TPlanPoint& TR = deviceCorners.TopRight;

    canvas.MoveTo(Round(BL.X), Round(BL.Y));
    canvas.LineTo(Round(BR.X), Round(BL.Y));
    canvas.MoveTo(Round(BL.X), Round(BL.Y));
    canvas.LineTo(Round(TL.X), Round(TL.Y));
    canvas.LineTo(Round(TR.X), Round(TR.Y));
    canvas.LineTo(Round(BR.X), Round(BR.Y));

    canvas.AssignFont(content.labelFont);
    if (content.showDiagonal) {
        canvas.MoveTo(Round(TL.X), Round(TL.Y));
        canvas.LineTo(Round(BR.X), Round(BR.Y));
        WriteLabel(canvas, LengthText(content.diagonal, content), TL, BR, Across::ByWidth, 0);
    }

    canvas.SetFontSize(headingPoints);
    canvas.TextOut(headingPos.X, headingPos.Y, content.heading);

    canvas.SetFontSize(labelPoints);
    canvas.TextOut(areaPos.X, areaPos.Y, content.areaLine);

    WriteLabel(canvas, LengthText(content.left, content), BL, TL, Across::ByHeight, 0);
    WriteLabel(canvas, LengthText(content.bottom, content), BL, BR, Across::ByWidth, -labelGap);
    WriteLabel(canvas, LengthText(content.top, content), TL, TR, Across::ByWidth, -labelGap);
    WriteLabel(canvas, LengthText(content.right, content), TR, BR, Across::ByHeight, 0);

    const std::string angle =
        text::FormatGeneral(content.angleDegrees, content.decimalSeparator) + " °";
    const int angleX = Round(BL.X) + labelGap;
    const int angleY = Round(BL.Y - static_cast<Extended>(canvas.TextHeight(angle))) - labelGap;
    canvas.TextOut(angleX, angleY, angle);
}

} // namespace

void DrawPlan(const TPlanTarget& target, const geometry::TPlanCorners& corners,
              const PlanContent& content)
{
    WorkingCorners plot(corners);
    plot.FitInto(target);
    DrawPlacedPlan(*target.Canvas, plot.Corners(), target.HeadingPos, target.AreaPos, content);
}

} // namespace plan
