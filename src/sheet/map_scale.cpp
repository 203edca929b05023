#include "sheet/map_scale.h"

#include "sheet/sheet_layout.h"

#include <algorithm>

namespace sheet {

bool FitsAt(int denominator, const geometry::TPlanCorners& corners, const Paper& paper)
{
    const SheetBox room = PlotRoomOf(ExtentOf(paper));
    const PlotBounds bounds = BoundsOf(corners);
    const double perMetre = SheetUnitsPerMetre(denominator);
    return bounds.spanX * perMetre <= room.width - 2 * labelAllowance &&
           bounds.spanY * perMetre <= room.height - 2 * labelAllowance;
}

std::optional<int> SmallestFittingScale(const geometry::TPlanCorners& corners, const Paper& paper)
{
    const auto fitting = std::find_if(scaleSeries.begin(), scaleSeries.end(),
                                      [&](int n) { return FitsAt(n, corners, paper); });
    if (fitting == scaleSeries.end())
        return std::nullopt;
    return *fitting;
}

} // namespace sheet
