#include "plan/polygon_plan.h"

#include "support/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace plan {
namespace {

RecordingCanvas::TextExtent TenPerCharacter(const std::string& text, const FontDescription&)
{
    return {10 * static_cast<int>(text.size()), 12};
}

// A square garden of 10 m with one diagonal, drawn into 260 × 260: the
// plot fills the 200 units inside the margin, 20 units to the metre.
PolygonPlanContent SquareWithDiagonal(bool diagonalSuspect)
{
    PolygonPlanContent content;
    const PlotPlace a{0, 0}, b{10, 0}, c{10, 10}, d{0, 10};
    content.points = {{a, "A"}, {b, "B"}, {c, "C"}, {d, "D"}};
    content.cornerCount = 4;
    content.lengths = {{a, b, true, false, "10"},
                       {b, c, true, false, "10"},
                       {c, d, true, false, "10"},
                       {d, a, true, false, "10"},
                       {a, c, false, diagonalSuspect, ""}};
    content.heading = "Fläche 100 m² ± 0,2 m²";
    return content;
}

TEST(PolygonPlan, SidesAreSolidToScaleAndOtherLengthsDashed)
{
    RecordingCanvas canvas(96, TenPerCharacter);
    DrawPolygonPlan(canvas, SquareWithDiagonal(false), 260, 260);
    const auto& lines = canvas.Lines();
    // The bottom side from A (30, 230) to B (230, 230), y downwards.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        RecordingCanvas::Line{{30, 230}, {230, 230}, black}),
              lines.end());
    // The diagonal as dashes, each at most a dash long, none of them the
    // whole way.
    std::size_t dashes = 0;
    for (const auto& line : lines) {
        const bool onDiagonal = line.from.X - 30 == 230 - line.from.Y && line.from.X != line.to.X;
        if (!onDiagonal || line.from.Y == line.to.Y)
            continue;
        ++dashes;
        EXPECT_LE(std::abs(line.to.X - line.from.X), dashLength);
    }
    EXPECT_GT(dashes, 10u);
}

std::size_t CountOf(const std::vector<RecordingCanvas::Line>& lines,
                    const RecordingCanvas::Line& wanted)
{
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), wanted));
}

// The corners of the square as drawn into 260 × 260, y downwards.
const TPoint aDrawn{30, 230}, bDrawn{230, 230}, cDrawn{230, 30}, dDrawn{30, 30};

// A side no one measured, its length fixed by the others, is still part of
// the boundary: drawn, once, without a label; each measured side once too.
TEST(PolygonPlan, TheBoundaryIsWholeWhereASideIsNotMeasured)
{
    PolygonPlanContent content = SquareWithDiagonal(false);
    content.lengths.erase(content.lengths.begin() + 2); // C–D
    RecordingCanvas canvas(96, TenPerCharacter);
    DrawPolygonPlan(canvas, content, 260, 260);
    const auto& lines = canvas.Lines();
    const RecordingCanvas::Line boundary[] = {
        {aDrawn, bDrawn, black}, {bDrawn, cDrawn, black}, {cDrawn, dDrawn, black},
        {dDrawn, aDrawn, black}};
    for (const RecordingCanvas::Line& side : boundary)
        EXPECT_EQ(CountOf(lines, side), 1u) << side.from.X << "," << side.from.Y;
    const auto labels = std::count_if(canvas.Texts().begin(), canvas.Texts().end(),
                                      [](const auto& text) { return text.text == "10"; });
    EXPECT_EQ(labels, 3);
}

// A suspect side stands out in its colour over the boundary.
TEST(PolygonPlan, ASuspectSideIsDrawnInItsColour)
{
    PolygonPlanContent content = SquareWithDiagonal(false);
    content.lengths[1].suspect = true; // B–C
    RecordingCanvas canvas(96, TenPerCharacter);
    DrawPolygonPlan(canvas, content, 260, 260);
    const auto& lines = canvas.Lines();
    EXPECT_EQ(CountOf(lines, {bDrawn, cDrawn, suspectColor}), 1u);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& line) { return line.color == suspectColor; }),
              1);
}

TEST(PolygonPlan, TheSuspectIsInItsColourAndTheTextsAreAllThere)
{
    RecordingCanvas canvas(96, TenPerCharacter);
    DrawPolygonPlan(canvas, SquareWithDiagonal(true), 260, 260);
    EXPECT_TRUE(std::any_of(canvas.Lines().begin(), canvas.Lines().end(),
                            [](const auto& line) { return line.color == suspectColor; }));
    std::vector<std::string> texts;
    for (const auto& text : canvas.Texts())
        texts.push_back(text.text);
    for (const std::string expected : {"Fläche 100 m² ± 0,2 m²", "A", "B", "C", "D", "10"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
}

TEST(PolygonPlan, APointIsFoundWhereItIsDrawn)
{
    const PolygonPlanContent content = SquareWithDiagonal(false);
    EXPECT_EQ(PointNear(content, 260, 260, 232, 28, 5), 2); // C at (230, 30)
    EXPECT_EQ(PointNear(content, 260, 260, 130, 130, 5), -1);
}

TEST(PolygonPlan, WithoutTwoPlacesOnlyTheHeadingIsWritten)
{
    PolygonPlanContent content;
    content.points = {{{3, 4}, "A"}};
    content.heading = "Noch kein Ergebnis";
    RecordingCanvas canvas(96, TenPerCharacter);
    DrawPolygonPlan(canvas, content, 260, 260);
    EXPECT_TRUE(canvas.Lines().empty());
    ASSERT_EQ(canvas.Texts().size(), 1u);
    EXPECT_EQ(canvas.Texts().front().text, "Noch kein Ergebnis");
}

} // namespace
} // namespace plan
