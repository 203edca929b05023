/*
 * Decides whether a plot fits the paper at 1:N and picks the first scale of the series that does;
 * the corner overloads only reduce the corners to bounds first.
 */
#include "sheet/map_scale.h"

#include <algorithm>

namespace sheet {

bool FitsAt(int denominator, const geometry::TPlanCorners& corners, const Paper& paper)
{
    return FitsAt(denominator, BoundsOf(corners), paper);
}

bool FitsAt(int denominator, const PlotBounds& bounds, const Paper& paper)
{
    const SheetBox room = PlotRoomOf(ExtentOf(paper));
    const double perMetre = SheetUnitsPerMetre(denominator);
    // A4 portrait leaves 18000 - 2000 = 16000 units across, and at 1:200, 500 units per metre, a
    // 32 m span just fits.
    return bounds.spanX * perMetre <= room.width - 2 * labelAllowance &&
           bounds.spanY * perMetre <= room.height - 2 * labelAllowance;
}

std::optional<int> SmallestFittingScale(const geometry::TPlanCorners& corners, const Paper& paper)
{
    return SmallestFittingScale(BoundsOf(corners), paper);
}

std::optional<int> SmallestFittingScale(const PlotBounds& bounds, const Paper& paper)
{
    const auto fitting = std::find_if(scaleSeries.begin(), scaleSeries.end(),
                                      [&](int n) { return FitsAt(n, bounds, paper); });
    if (fitting == scaleSeries.end())
        return std::nullopt;
    return *fitting;
}

} // namespace sheet
