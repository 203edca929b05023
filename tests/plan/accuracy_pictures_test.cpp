/*
 * Checks the drawing of a highlighted plot and of contribution bars on a RecordingCanvas, which
 * records every line, text and rectangle instead of painting. A highlighted plot is fitted into a
 * picture and drawn as black sides and a corner triangle. Suspect lengths are redrawn as two red
 * strokes, and check diagonals appear as dashed lines. Contribution bars write one label per row,
 * then draw bars whose lengths are scaled to the largest share.
 */
#include "plan/contribution_bars.h"
#include "plan/highlighted_plot.h"
#include "support/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using accuracy::CheckDiagonal;
using geometry::Reading;
using Line = RecordingCanvas::Line;

// A 96-dpi canvas that measures each text as 7 units per character and 16 high, so every expected
// position can be worked out by hand.
RecordingCanvas Canvas()
{
    return RecordingCanvas(96, [](const std::string& text, const plan::FontDescription&) {
        return RecordingCanvas::TextExtent{7 * static_cast<int>(text.size()), 16};
    });
}

// A square of 10 m with marks 4 m from the bottom-left corner. In a picture
// of 120 × 120 the margin is 120 / 12 = 10 units and a metre 100 / 10 = 10
// units, so bottom left is at (10, 110), top right at (110, 10), the mark on
// the left side at (10, 70) and the one on the bottom at (50, 110).
plan::HighlightedPlot Square()
{
    plan::HighlightedPlot plot;
    // Plan y grows downward in the picture: corner y = −10 lands at picture y 10, and y = 0 lands
    // at 110.
    plot.corners = {{0, 0}, {10, 0}, {0, -10}, {10, -10}};
    plot.partLeft = 4;
    plot.partBottom = 4;
    return plot;
}

// Keeps the recorded lines of one colour in their drawing order, so a test can ignore the black
// outline.
std::vector<Line> InColor(const RecordingCanvas& canvas, plan::Color color)
{
    std::vector<Line> lines;
    std::ranges::copy_if(canvas.Lines(), std::back_inserter(lines),
                         [color](const Line& line) { return line.color == color; });
    return lines;
}

Line Black(plan::TPoint from, plan::TPoint to)
{
    return {from, to, plan::outlineColor};
}

TEST(HighlightedPlotTest, DrawsTheSidesAndTheCornerTriangleFittedIntoThePicture)
{
    RecordingCanvas canvas = Canvas();
    plan::DrawHighlightedPlot(canvas, Square(), 120, 120);
    // The order is left, right, top, bottom, then the corner triangle: the part of the left side,
    // the part of the bottom, and the cross piece from mark to mark.
    const std::vector<Line> expected = {
        Black({10, 110}, {10, 10}),   Black({110, 110}, {110, 10}), Black({10, 10}, {110, 10}),
        Black({10, 110}, {110, 110}), Black({10, 110}, {10, 70}),   Black({10, 110}, {50, 110}),
        Black({10, 70}, {50, 110}),
    };
    EXPECT_EQ(canvas.Lines(), expected);
}

struct SuspectCase {
    std::string name;
    accuracy::TapedLength suspect;
    plan::TPoint from;
    plan::TPoint to;
    // The second stroke lies one unit to the right (steep lines) or below.
    plan::TPoint shift;
};

// Lets gtest show a case by its name in failure output instead of as raw bytes.
void PrintTo(const SuspectCase& c, std::ostream* out)
{
    *out << c.name;
}

class SuspectTest : public ::testing::TestWithParam<SuspectCase> {};

TEST_P(SuspectTest, IsDrawnTwiceAsStrongInColour)
{
    const SuspectCase& c = GetParam();
    plan::HighlightedPlot plot = Square();
    plot.suspects = {c.suspect};
    RecordingCanvas canvas = Canvas();
    plan::DrawHighlightedPlot(canvas, plot, 120, 120);
    const std::vector<Line> red = InColor(canvas, plan::suspectColor);
    ASSERT_FALSE(red.empty());
    // A check diagonal is drawn dashed, so only where the first dash starts and where the shifted
    // last dash ends are fixed.
    if (std::holds_alternative<CheckDiagonal>(c.suspect)) {
        // Dashed: starts and ends where the diagonal does.
        EXPECT_EQ(red.front().from, c.from);
        EXPECT_EQ(red.back().to, (plan::TPoint{c.to.X + c.shift.X, c.to.Y + c.shift.Y}));
        return;
    }
    // Every other suspect is exactly two strokes: the side itself, then the same side moved by the
    // case's shift.
    const std::vector<Line> expected = {
        {c.from, c.to, plan::suspectColor},
        {{c.from.X + c.shift.X, c.from.Y + c.shift.Y},
         {c.to.X + c.shift.X, c.to.Y + c.shift.Y},
         plan::suspectColor}};
    EXPECT_EQ(red, expected);
}

// Vertical sides get the second stroke one unit to the right; the other lines get it one unit
// below, the 45° cross piece included. The lambda names each instantiation after its case.
INSTANTIATE_TEST_SUITE_P(
    EveryTapedLength, SuspectTest,
    ::testing::Values(
        SuspectCase{"Left", Reading::Left, {10, 110}, {10, 10}, {1, 0}},
        SuspectCase{"Right", Reading::Right, {110, 110}, {110, 10}, {1, 0}},
        SuspectCase{"Top", Reading::Top, {10, 10}, {110, 10}, {0, 1}},
        SuspectCase{"Bottom", Reading::Bottom, {10, 110}, {110, 110}, {0, 1}},
        SuspectCase{"PartLeft", Reading::PartLeft, {10, 110}, {10, 70}, {1, 0}},
        SuspectCase{"PartBottom", Reading::PartBottom, {10, 110}, {50, 110}, {0, 1}},
        SuspectCase{"CrossPiece", Reading::CrossPiece, {10, 70}, {50, 110}, {0, 1}},
        SuspectCase{"TopLeftToBottomRight", CheckDiagonal::TopLeftToBottomRight, {10, 10},
                    {110, 110}, {0, 1}},
        SuspectCase{"BottomLeftToTopRight", CheckDiagonal::BottomLeftToTopRight, {10, 110},
                    {110, 10}, {0, 1}}),
    [](const ::testing::TestParamInfo<SuspectCase>& row) { return row.param.name; });

TEST(HighlightedPlotTest, CheckDiagonalsAreDashed)
{
    plan::HighlightedPlot plot = Square();
    plot.checks = {CheckDiagonal::BottomLeftToTopRight};
    RecordingCanvas canvas = Canvas();
    plan::DrawHighlightedPlot(canvas, plot, 120, 120);
    // Only the check colour is selected, so the outline's lines do not count as dashes.
    const std::vector<Line> dashes = InColor(canvas, plan::checkColor);
    // 141.4 units in periods of 10: fifteen dashes, none longer than 6.
    ASSERT_EQ(dashes.size(), 15u);
    EXPECT_EQ(dashes.front().from, (plan::TPoint{10, 110}));
    EXPECT_EQ(dashes.back().to, (plan::TPoint{110, 10}));
    for (const Line& dash : dashes)
        EXPECT_LE(std::hypot(dash.to.X - dash.from.X, dash.to.Y - dash.from.Y), 6.0 + 1.5);
    for (std::size_t i = 1; i < dashes.size(); ++i)
        EXPECT_NE(dashes[i].from, dashes[i - 1].to) << "a gap between dash " << i - 1 << " and " << i;
}

TEST(HighlightedPlotTest, PlotWithoutExtentDrawsNothing)
{
    // A default plot has no corners spread apart, so nothing is drawn even with a suspect set.
    plan::HighlightedPlot plot;
    plot.suspects = {Reading::Left};
    RecordingCanvas canvas = Canvas();
    plan::DrawHighlightedPlot(canvas, plot, 120, 120);
    EXPECT_TRUE(canvas.Lines().empty());
}

TEST(ContributionBarsTest, LabelsThenBarsScaledToTheLargestShare)
{
    // Texts are 7 units a letter and 16 high: rows of 20, bars 12 high, a
    // gap of 8 after the widest label "bbbb" (28), the bars from 36 to 200.
    const std::vector<plan::ContributionBar> bars = {{"a", 0.5}, {"bbbb", 0.25}, {"cc", 0.0}};
    RecordingCanvas canvas = Canvas();
    plan::DrawContributionBars(canvas, bars, 200);
    ASSERT_EQ(canvas.Texts().size(), 3u);
    EXPECT_EQ(canvas.Texts()[0].position, (plan::TPoint{0, 0}));
    EXPECT_EQ(canvas.Texts()[1].position, (plan::TPoint{0, 20}));
    EXPECT_EQ(canvas.Texts()[2].text, "cc");
    EXPECT_EQ(canvas.Texts()[2].position, (plan::TPoint{0, 40}));
    // The largest share of 0.5 fills 36 to 200, so 0.25 spans half of those 164 units and ends at
    // 118. The share 0.0 gets its label but no rectangle. Each bar sits 4 units into its 20-unit
    // row.
    const std::vector<RecordingCanvas::Rectangle> expected = {
        {{36, 4}, {200, 16}, plan::barColor},
        {{36, 24}, {118, 36}, plan::barColor},
    };
    EXPECT_EQ(canvas.Rectangles(), expected);
    // Three rows of 20 give 60.
    EXPECT_EQ(plan::ContributionBarsHeight(canvas, bars), 60);
}

TEST(ContributionBarsTest, NoSourcesDrawNothing)
{
    RecordingCanvas canvas = Canvas();
    plan::DrawContributionBars(canvas, {}, 200);
    EXPECT_TRUE(canvas.Texts().empty());
    EXPECT_TRUE(canvas.Rectangles().empty());
    EXPECT_EQ(plan::ContributionBarsHeight(canvas, {}), 0);
}

} // namespace
