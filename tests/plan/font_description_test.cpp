/*
 * Checks how a font moves between points and pixels: point sizes round to whole pixels, a font
 * carried to another resolution goes through whole points, and a new point size is turned into
 * pixels at the font's own resolution.
 */
#include "plan/font_description.h"

#include <gtest/gtest.h>

namespace plan {
namespace {

// 15 pixels at 96 per inch is 11.25 points, so a take-over to another resolution drops the quarter
// point.
const FontDescription labelFont{"Arial", 15, 96, {0, 0, 0}};

TEST(FontDescription, PointsBecomePixelsAtTheCanvasResolution)
{
    struct Case {
        int points;
        int pixelsPerInch;
        int pixels;
    };
    // Each pixel count is points × pixelsPerInch / 72, rounded to nearest: 14 pt at 96 is 18.67,
    // expected 19; 10 pt at 600 is 83.33, expected 83.
    const Case cases[] = {
        {10, 96, 13}, {14, 96, 19}, {11, 96, 15}, {10, 600, 83}, {14, 600, 117}, {9, 72, 9},
        {10, 120, 17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointsToPixels(c.points, c.pixelsPerInch), c.pixels)
            << c.points << " pt at " << c.pixelsPerInch;
}

TEST(FontDescription, KeepsItsPixelsOnACanvasOfItsOwnResolution)
{
    EXPECT_EQ(TakenOverAt(labelFont, 96), labelFont);
}

TEST(FontDescription, CarriesWholePointsToAnotherResolution)
{
    // 15 pixels at 96 per inch are 11.25 points, taken over as 11.
    const FontDescription printed = TakenOverAt(labelFont, 600);
    EXPECT_EQ(printed.pixelsPerInch, 600);
    EXPECT_EQ(printed.pixelHeight, PointsToPixels(11, 600));
    EXPECT_EQ(printed.face, "Arial");
    EXPECT_EQ(printed.color, labelFont.color);

    // 15 pixels at 120 per inch are 9 points.
    const FontDescription fromLargeScreen{"Arial", 15, 120, {0, 0, 0}};
    EXPECT_EQ(TakenOverAt(fromLargeScreen, 96).pixelHeight, PointsToPixels(9, 96));
}

TEST(FontDescription, SizesInPointsAtItsOwnResolution)
{
    // 14 points at 300 per inch are 58.33 pixels, rounded to 58.
    const FontDescription heading = WithPointSize(TakenOverAt(labelFont, 300), 14);
    EXPECT_EQ(heading.pixelHeight, 58);
    EXPECT_EQ(heading.pixelsPerInch, 300);
}

} // namespace
} // namespace plan
