/*
 * Splits a sheet into the plot room and the footer, measures points' bounds in metres and maps
 * points into sheet units at 1:N, centred in a room. The corner overloads pass BottomLeft,
 * BottomRight, TopLeft and TopRight through the span versions and read them back in that order.
 */
#include "sheet/sheet_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace sheet {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

} // namespace

SheetBox PlotRoomOf(SheetExtent sheet)
{
    // A4 portrait, 21000 × 29700, gives a room at 1500,1500 that is 18000 × 20300.
    return {sheetMargin, sheetMargin, sheet.width - 2 * sheetMargin,
            sheet.height - 2 * sheetMargin - sheetFooterHeight};
}

SheetBox FooterOf(SheetExtent sheet)
{
    // The footer starts where the room ends: 1500 + 20300 = 21800 on A4 portrait.
    return {sheetMargin, sheet.height - sheetMargin - sheetFooterHeight,
            sheet.width - 2 * sheetMargin, sheetFooterHeight};
}

PlotBounds BoundsOf(const geometry::TPlanCorners& corners)
{
    const std::array<geometry::TPlanPoint, 4> points = {corners.BottomLeft, corners.BottomRight,
                                                        corners.TopLeft, corners.TopRight};
    return BoundsOf(points);
}

PlotBounds BoundsOf(std::span<const geometry::TPlanPoint> points)
{
    // With no points, every bound is zero.
    if (points.empty())
        return {};
    double minX = infinity;
    double maxX = -infinity;
    double minY = infinity;
    double maxY = -infinity;
    // Comparisons pass over a NaN; the sum of all coordinates does not.
    double sum = 0.0;
    for (const geometry::TPlanPoint& point : points) {
        minX = std::min(minX, point.X);
        maxX = std::max(maxX, point.X);
        minY = std::min(minY, point.Y);
        maxY = std::max(maxY, point.Y);
        sum += point.X + point.Y;
    }
    // A NaN or infinite coordinate makes the sum non-finite, and the endless span then fails every
    // FitsAt test.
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
    const std::array<geometry::TPlanPoint, 4> points = {corners.BottomLeft, corners.BottomRight,
                                                        corners.TopLeft, corners.TopRight};
    const std::vector<geometry::TPlanPoint> placed = PlacedOnSheet(points, room, denominator);
    return {placed[0], placed[1], placed[2], placed[3]};
}

std::vector<geometry::TPlanPoint> PlacedOnSheet(std::span<const geometry::TPlanPoint> points,
                                                SheetBox room, int denominator)
{
    const double perMetre = SheetUnitsPerMetre(denominator);
    const PlotBounds bounds = BoundsOf(points);
    // The room left over beside the scaled span is split evenly on both sides; a span wider than
    // the room gives a negative offset, not a clamp.
    const double left = room.left + (room.width - bounds.spanX * perMetre) / 2;
    const double top = room.top + (room.height - bounds.spanY * perMetre) / 2;
    std::vector<geometry::TPlanPoint> placed;
    placed.reserve(points.size());
    for (const geometry::TPlanPoint& point : points)
        placed.push_back(
            {left + (point.X - bounds.minX) * perMetre, top + (point.Y - bounds.minY) * perMetre});
    return placed;
}

} // namespace sheet
