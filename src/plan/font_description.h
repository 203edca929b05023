#pragma once

#include "plan/color.h"

#include <string>

namespace plan {

// A font as a canvas takes it over. Its size is a character height in pixels
// (the height of the letters without the space above them) at the resolution
// the font was made for.
struct FontDescription {
    std::string face;
    int pixelHeight = 0;
    int pixelsPerInch = 96;
    Color color;

    friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

// The character height of a size in points at a resolution, to the nearest
// pixel: 10 points are 13 pixels at 96 pixels per inch.
int PointsToPixels(int points, int pixelsPerInch);

// The font as a canvas of the given resolution takes it over. On a canvas of
// another resolution than the font's it keeps its size in whole points rather
// than its pixels, so a 15-pixel screen font prints at 11 points.
FontDescription TakenOverAt(const FontDescription& font, int pixelsPerInch);

// The font at a size in points, at its own resolution.
FontDescription WithPointSize(const FontDescription& font, int points);

} // namespace plan
