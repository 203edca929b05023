/*
 * Gives the printer margin in dots and the plan's room on a page, the same positions
 * LayOutPolygonPrintout uses for its first page: plan from 4·m, width less 2·m, height less 5·m.
 */
#include "plan/print_target.h"

namespace plan {
namespace {

constexpr int marginPoints = 30;
constexpr int pointsPerInch = 72;

} // namespace

int PrintMargin(int dotsPerInchX)
{
    return dotsPerInchX * marginPoints / pointsPerInch;
}

TPlanTarget PrintTarget(Canvas& canvas, int pageWidth, int pageHeight, int dotsPerInchX)
{
    const int m = PrintMargin(dotsPerInchX);
    TPlanTarget target;
    target.Canvas = &canvas;
    target.FitWidth = pageWidth - 2 * m;
    target.FitHeight = pageHeight - 5 * m;
    target.OffsetX = m;
    target.OffsetY = 4 * m;
    target.HeadingPos = {m, m};
    target.AreaPos = {m, 2 * m};
    return target;
}

} // namespace plan
