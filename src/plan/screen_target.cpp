/*
 * Places the on-screen plan in a paint box with fixed pixel margins; a 400 by 300 box leaves 340
 * by 180 pixels for the plan, starting at (30, 90).
 */
#include "plan/screen_target.h"

namespace plan {
namespace {

constexpr int marginX = 30;
constexpr int marginBottom = 30;
constexpr int marginTop = 90;
constexpr TPoint headingPos{30, 10};
constexpr TPoint areaPos{30, 40};

} // namespace

TPlanTarget ScreenTarget(Canvas& canvas, int width, int height)
{
    TPlanTarget target;
    target.Canvas = &canvas;
    target.FitWidth = width - 2 * marginX;
    target.FitHeight = height - marginTop - marginBottom;
    target.OffsetX = marginX;
    target.OffsetY = marginTop;
    target.HeadingPos = headingPos;
    target.AreaPos = areaPos;
    return target;
}

} // namespace plan
