/*
 * Tests the layout of a plan target on a printed page. The margin is 30 points in whole dots,
 * taken from the horizontal resolution. The heading and area lines sit in that margin, and the
 * plan box starts four margins down. A worked example draws the start square through DrawPlan onto
 * a recording canvas and checks every line and text position in dots. A canvas with a different
 * vertical resolution shows that the fonts follow the canvas while the margin follows the dots per
 * inch passed in.
 */
#include "plan/draw_plan.h"
#include "plan/print_target.h"
#include "support/plan_fixtures.h"
#include "support/recording_canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace plan {
namespace {

TEST(PrintMargin, IsThirtyPointsInWholeDots)
{
    struct Case {
        int dotsPerInch;
        int margin;
    };
    // The margin is 30 × dotsPerInch / 72 in integer division. For example, 600 gives 18000 / 72 =
    // 250, and 2 gives 60 / 72 = 0.
    const Case cases[] = {
        {600, 250},  {300, 125}, {203, 84}, // 6090 / 72 = 84.58, the remainder dropped
        {1200, 500}, {72, 30},   {2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintMargin(c.dotsPerInch), c.margin) << c.dotsPerInch << " dots per inch";
}

TEST(PrintTarget, LeavesTheMarginAroundAndFourAbove)
{
    struct Page {
        int width, height, dotsPerInchX;
    };
    struct Room {
        int fitWidth, fitHeight, offsetX, offsetY;
        TPoint heading, area;
    };
    struct Case {
        const char* name;
        Page page;
        Room expected;
    };
    // FitWidth is the width less two margins, and FitHeight the height less four margins above and
    // one below. At 600 dpi that gives 4800 − 500 = 4300 and 6600 − 1250 = 5350. The heading sits
    // one margin down and the area line two. A page too small for this room gets negative fits,
    // which are passed through as they are.
    const Case cases[] = {
        {"600 dpi", {4800, 6600, 600}, {4300, 5350, 250, 1000, {250, 250}, {250, 500}}},
        {"300 dpi", {2400, 3300, 300}, {2150, 2675, 125, 500, {125, 125}, {125, 250}}},
        {"203 dpi", {1624, 2233, 203}, {1456, 1813, 84, 336, {84, 84}, {84, 168}}},
        {"too small", {400, 1000, 600}, {-100, -250, 250, 1000, {250, 250}, {250, 500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(c.page.dotsPerInchX, AnySize);
        const TPlanTarget target =
            PrintTarget(canvas, c.page.width, c.page.height, c.page.dotsPerInchX);
        EXPECT_EQ(target.Canvas, &canvas);
        EXPECT_EQ(target.FitWidth, c.expected.fitWidth);
        EXPECT_EQ(target.FitHeight, c.expected.fitHeight);
        EXPECT_EQ(target.OffsetX, c.expected.offsetX);
        EXPECT_EQ(target.OffsetY, c.expected.offsetY);
        EXPECT_EQ(target.HeadingPos, c.expected.heading);
        EXPECT_EQ(target.AreaPos, c.expected.area);
    }
}

TEST(PrintTarget, WorkedExampleOnA4800By6600PageAt600DotsPerInch)
{
    RecordingCanvas canvas(600, AnySize);
    // The recording canvas keeps lines and texts in drawing order, so the whole list can be
    // compared at once.
    DrawPlan(PrintTarget(canvas, 4800, 6600, 600), startSquare, StartContent());

    // Room 4300 × 5350: fx = 215 and fy = 267.5, so the width decides.
    using Line = RecordingCanvas::Line;
    // The square spans 4300 dots from (250, 1000), so its bottom is at 1000 + 4300 = 5300 and its
    // right side at 250 + 4300 = 4550.
    const std::vector<Line> expectedLines = {
        {{250, 5300}, {4550, 5300}, black},  // bottom
        {{250, 5300}, {250, 1000}, black},   // left
        {{250, 1000}, {4550, 1000}, black},  // top
        {{4550, 1000}, {4550, 5300}, black}, // right
        {{250, 1000}, {4550, 5300}, black},  // diagonal
    };
    EXPECT_EQ(canvas.Lines(), expectedLines);

    const std::vector<RecordingCanvas::Text>& texts = canvas.Texts();
    ASSERT_GE(texts.size(), 3u);
    // The heading and area sentence are the second and third texts, after one drawn in the label
    // font.
    EXPECT_EQ(texts[1].text, "Grundflächenberechnung");
    EXPECT_EQ(texts[1].position, (TPoint{250, 250}));
    EXPECT_EQ(texts[2].text, "Die Grundfläche beträgt 400 m²");
    EXPECT_EQ(texts[2].position, (TPoint{250, 500}));
}

TEST(PrintTarget, MarginFollowsTheHorizontalResolutionAndFontsTheVertical)
{
    // 600 dots per inch across, 1200 down: the canvas sizes its fonts by the
    // 1200, the margin stays 250 on both axes.
    RecordingCanvas canvas(1200, AnySize);
    DrawPlan(PrintTarget(canvas, 4800, 13200, 600), startSquare, StartContent());

    const std::vector<RecordingCanvas::Text>& texts = canvas.Texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[1].position, (TPoint{250, 250}));
    EXPECT_EQ(texts[2].position, (TPoint{250, 500}));
    EXPECT_EQ(canvas.Lines().at(1).to, (TPoint{250, 1000})); // top-left corner
    // Each height is points × 1200 / 72 rounded: 11 pt gives 183.3 and 10 pt gives 166.7. At 600
    // dpi these would be half as large.
    EXPECT_EQ(texts[0].font.pixelHeight, 183);               // the label font's 11 points
    EXPECT_EQ(texts[1].font.pixelHeight, 233);               // 14 points
    EXPECT_EQ(texts[2].font.pixelHeight, 167);               // 10 points
}

} // namespace
} // namespace plan
