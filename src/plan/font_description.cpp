/*
 * Converts font sizes between points and pixels at a given resolution, rounding to the nearest
 * whole pixel or point.
 */
#include "plan/font_description.h"

#include <cmath>

namespace plan {
namespace {

constexpr double pointsPerInch = 72.0;

int RoundToNearest(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

int PointsToPixels(int points, int pixelsPerInch)
{
    // For 10 points at 96 pixels per inch, 960 / 72 = 13.33, so 13.
    return RoundToNearest(points * pixelsPerInch / pointsPerInch);
}

FontDescription TakenOverAt(const FontDescription& font, int pixelsPerInch)
{
    // At the same resolution the pixel height is kept as it is, with no rounding through points.
    if (font.pixelsPerInch == pixelsPerInch)
        return font;
    // The size is taken back to points at the font's own resolution first: 15 pixels at 96 give
    // 11.25, so 11 points.
    const int points = RoundToNearest(font.pixelHeight * pointsPerInch / font.pixelsPerInch);
    FontDescription takenOver = font;
    takenOver.pixelsPerInch = pixelsPerInch;
    return WithPointSize(takenOver, points);
}

FontDescription WithPointSize(const FontDescription& font, int points)
{
    FontDescription sized = font;
    sized.pixelHeight = PointsToPixels(points, font.pixelsPerInch);
    return sized;
}

} // namespace plan
