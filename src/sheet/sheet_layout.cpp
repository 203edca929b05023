#include "sheet/sheet_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sheet {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

} // namespace

SheetBox PlotRoomOf(SheetExtent sheet)
{
    return {sheetMargin, sheetMargin, sheet.width - 2 * sheetMargin,
            sheet.height - 2 * sheetMargin - sheetFooterHeight};
}

SheetBox FooterOf(SheetExtent sheet)
{
    return {sheetMargin, sheet.height - sheetMargin - sheetFooterHeight,
            sheet.width - 2 * sheetMargin, sheetFooterHeight};
}

PlotBounds BoundsOf(const geometry::TPlanCorners& corners)
{
    const auto [minX, maxX] = std::minmax(
        {corners.BottomLeft.X, corners.BottomRight.X, corners.TopLeft.X, corners.TopRight.X});
    const auto [minY, maxY] = std::minmax(
        {corners.BottomLeft.Y, corners.BottomRight.Y, corners.TopLeft.Y, corners.TopRight.Y});
    // minmax passes over a NaN; the sum of all coordinates does not.
    const double sum = corners.BottomLeft.X + corners.BottomRight.X + corners.TopLeft.X +
                       corners.TopRight.X + corners.BottomLeft.Y + corners.BottomRight.Y +
                       corners.TopLeft.Y + corners.TopRight.Y;
    if (!std::isfinite(sum))
        return {0.0, 0.0, infinity, infinity};
    return {minX, minY, maxX - minX, maxY - minY};
}

double SheetUnitsPerMetre(int denominator)
{
    return 1000.0 * sheetUnitsPerMillimetre / denominator;
}

geometry::TPlanCorners PlacedOnSheet(const geometry::TPlanCorners& corners, SheetBox room,
                                     int denominator)
{
    const double perMetre = SheetUnitsPerMetre(denominator);
    const PlotBounds bounds = BoundsOf(corners);
    const double left = room.left + (room.width - bounds.spanX * perMetre) / 2;
    const double top = room.top + (room.height - bounds.spanY * perMetre) / 2;
    const auto place = [&](const geometry::TPlanPoint& point) {
        return geometry::TPlanPoint{left + (point.X - bounds.minX) * perMetre,
                                    top + (point.Y - bounds.minY) * perMetre};
    };
    return {place(corners.BottomLeft), place(corners.BottomRight), place(corners.TopLeft),
            place(corners.TopRight)};
}

} // namespace sheet
