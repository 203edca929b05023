/*
 * Checks DrawPlan on a RecordingCanvas. It fits the plot's four corners into the target's room at
 * a 30, 90 offset and draws the outline, then the diagonal. It then writes the diagonal's label,
 * the heading, the area line, the four side labels and the angle. The tests compare exact device
 * coordinates, text positions and font pixel heights. They also cover degenerate rooms and spans,
 * number formatting with the content's decimal separator, and the InvalidOperation raised when a
 * coordinate cannot become a whole number.
 */
#include "plan/draw_plan.h"
#include "plan/screen_target.h"
#include "support/plan_fixtures.h"
#include "support/recording_canvas.h"

#include "geometry/float_errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plan {

// Found by argument-dependent lookup, so it lives beside the line's class.
void PrintTo(const RecordingCanvas::Line& l, std::ostream* out)
{
    *out << "(" << l.from.X << ", " << l.from.Y << ")-(" << l.to.X << ", " << l.to.Y << ")";
}

namespace {

using geometry::TPlanCorners;
using Line = RecordingCanvas::Line;

// The sizes of the worked example: every label 30 by 16 units, the
// diagonal's 40 wide.
RecordingCanvas::TextExtent ExampleSizes(const std::string& text, const FontDescription&)
{
    // Only the diagonal's label is wider, so its placement differs from the side labels'.
    return {text == "28,28 m" ? 40 : 30, 16};
}

// The screen's target with a room of the given size.
TPlanTarget RoomTarget(Canvas& canvas, int fitWidth, int fitHeight)
{
    // The screen target built for an empty paint box; the room is then set directly, so a test can
    // pick zero or negative sizes.
    TPlanTarget target = ScreenTarget(canvas, 0, 0);
    target.FitWidth = fitWidth;
    target.FitHeight = fitHeight;
    return target;
}

struct DeviceCorners {
    TPoint bottomLeft, bottomRight, topLeft, topRight;
};

// The corners as the outline's lines reach them: bottom, left, top, right.
DeviceCorners OutlineCorners(const RecordingCanvas& canvas)
{
    const std::vector<Line>& lines = canvas.Lines();
    // The outline is drawn as bottom, left, top, right. Bottom starts at bottom left, the left
    // side ends at top left, the top ends at top right, and the right side runs down to end at
    // bottom right.
    return {lines.at(0).from, lines.at(3).to, lines.at(1).to, lines.at(2).to};
}

struct Written {
    TPoint position;
    std::string text;
    int pixelHeight;
    // Defaulted equality lets whole vectors of written texts be compared with EXPECT_EQ.
    friend bool operator==(const Written&, const Written&) = default;
};

std::vector<Written> WrittenTexts(const RecordingCanvas& canvas)
{
    std::vector<Written> written;
    for (const RecordingCanvas::Text& text : canvas.Texts())
        written.push_back({text.position, text.text, text.font.pixelHeight});
    return written;
}

// Prints a text's position, content and pixel height when a comparison fails.
void PrintTo(const Written& w, std::ostream* out)
{
    *out << "(" << w.position.X << ", " << w.position.Y << ") \"" << w.text << "\" "
         << w.pixelHeight << " px";
}

TEST(DrawPlan, WorkedExampleOnA676By257PaintBox)
{
    RecordingCanvas canvas(96, ExampleSizes);
    DrawPlan(ScreenTarget(canvas, 676, 257), startSquare, StartContent());

    // fx = 616 / 20 = 30.8 and fy = 137 / 20 = 6.85: the height decides.
    const std::vector<Line> expectedLines = {
        {{30, 227}, {167, 227}, black}, // bottom
        {{30, 227}, {30, 90}, black},   // left
        {{30, 90}, {167, 90}, black},   // top
        {{167, 90}, {167, 227}, black}, // right
        {{30, 90}, {167, 227}, black},  // diagonal
    };
    EXPECT_EQ(canvas.Lines(), expectedLines);

    // The label font at its own 15 pixels, then 14 points (19 pixels) and
    // 10 points (13 pixels).
    const std::vector<Written> expectedTexts = {
        {{78, 138}, "28,28 m", 15},
        {{30, 10}, "Grundflächenberechnung", 19},
        {{30, 40}, "Die Grundfläche beträgt 400 m²", 13},
        {{22, 144}, "20 m", 13}, // left
        {{84, 207}, "20 m", 13}, // bottom
        {{84, 70}, "20 m", 13},  // top
        {{159, 144}, "20 m", 13}, // right
        {{35, 206}, "90 °", 13},
    };
    EXPECT_EQ(WrittenTexts(canvas), expectedTexts);
    for (const RecordingCanvas::Text& text : canvas.Texts())
        EXPECT_EQ(text.font.face, "Arial");
}

TEST(DrawPlan, FitsThePlotIntoItsRoom)
{
    struct Case {
        const char* name;
        TPlanCorners corners;
        int fitWidth;
        int fitHeight;
        DeviceCorners expected;
    };
    // The smaller factor wins. For example, 40 × 10 in a 100 room gives 2.5, so the width spans
    // 100 and the height 25. Corners left of the origin shift by the smallest x: (0, 0) with x
    // from −10 lands at 30 + 10 × 2 = 50. A zero height, or a factor too large for a double, skips
    // the fit at one metre per unit. A zero room makes the factor 0, and a negative height makes
    // it −1.
    const Case cases[] = {
        {"wide plot: the width decides", {{0, 0}, {40, 0}, {0, -10}, {40, -10}}, 100, 100,
         {{30, 115}, {130, 115}, {30, 90}, {130, 90}}},
        {"tall plot: the height decides", {{0, 0}, {10, 0}, {0, -40}, {10, -40}}, 100, 100,
         {{30, 190}, {55, 190}, {30, 90}, {55, 90}}},
        {"equal factors", {{0, 0}, {20, 0}, {0, -10}, {20, -10}}, 40, 20,
         {{30, 110}, {70, 110}, {30, 90}, {70, 90}}},
        {"corners left of the origin are shifted in", {{0, 0}, {10, 0}, {-10, -10}, {5, -10}},
         40, 40, {{50, 110}, {70, 110}, {30, 90}, {60, 90}}},
        {"zero span: drawn a metre to the unit", {{0, 0}, {20, 0}, {-5, 0}, {10, 0}}, 100, 100,
         {{35, 90}, {55, 90}, {30, 90}, {45, 90}}},
        {"factor beyond the double range: drawn a metre to the unit",
         {{0, 0}, {1e-310, 0}, {0, -20}, {1e-310, -20}}, 100, 100,
         {{30, 110}, {30, 110}, {30, 90}, {30, 90}}},
        {"room of zero width: shrinks onto the offset", startSquare, 0, 100,
         {{30, 90}, {30, 90}, {30, 90}, {30, 90}}},
        {"room of negative height: half a turn about the offset", startSquare, 100, -20,
         {{30, 70}, {10, 70}, {30, 90}, {10, 90}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(96, ExampleSizes);
        DrawPlan(RoomTarget(canvas, c.fitWidth, c.fitHeight), c.corners, StartContent());
        const DeviceCorners corners = OutlineCorners(canvas);
        EXPECT_EQ(corners.bottomLeft, c.expected.bottomLeft);
        EXPECT_EQ(corners.bottomRight, c.expected.bottomRight);
        EXPECT_EQ(corners.topLeft, c.expected.topLeft);
        EXPECT_EQ(corners.topRight, c.expected.topRight);
    }
}

TEST(DrawPlan, WithoutTheDiagonalLeavesEverythingElseInPlace)
{
    RecordingCanvas withDiagonal(96, ExampleSizes);
    DrawPlan(ScreenTarget(withDiagonal, 676, 257), startSquare, StartContent());

    PlanContent content = StartContent();
    content.showDiagonal = false;
    RecordingCanvas without(96, ExampleSizes);
    DrawPlan(ScreenTarget(without, 676, 257), startSquare, content);

    // Dropping only the last line, the diagonal, must leave the outline identical.
    const std::vector<Line> outline(withDiagonal.Lines().begin(), withDiagonal.Lines().end() - 1);
    EXPECT_EQ(without.Lines(), outline);
    const std::vector<Written> all = WrittenTexts(withDiagonal);
    // The diagonal's label is the first text, so all the others must keep their places.
    const std::vector<Written> allButTheDiagonals(all.begin() + 1, all.end());
    EXPECT_EQ(WrittenTexts(without), allButTheDiagonals);
}

TEST(DrawPlan, LabelsShowTheGivenValuesInTheLocalesForm)
{
    PlanContent content = StartContent();
    content.left = 3.5;
    content.bottom = 1234.25;
    content.top = 0;
    content.right = -2;
    content.diagonal = 5.1;
    content.angleDegrees = 89.9;
    content.areaLine = "Die Grundfläche beträgt 0.19 m²";
    content.heading.clear();
    content.decimalSeparator = '.';
    RecordingCanvas canvas(96, ExampleSizes);
    DrawPlan(ScreenTarget(canvas, 676, 257), startSquare, content);

    std::vector<std::string> texts;
    for (const RecordingCanvas::Text& text : canvas.Texts())
        texts.push_back(text.text);
    // Each value is written with the content's decimal separator and a unit: " m" for lengths, "
    // °" for the angle. An empty heading is still written, as an empty text.
    const std::vector<std::string> expected = {
        "5.1 m", "", "Die Grundfläche beträgt 0.19 m²", "3.5 m", "1234.25 m", "0 m", "-2 m",
        "89.9 °"};
    EXPECT_EQ(texts, expected);
    // With an empty heading the area line stays where it was.
    EXPECT_EQ(canvas.Texts().at(2).position, (TPoint{30, 40}));
}

TEST(DrawPlan, ALongerBottomLabelStandsHigher)
{
    // Seven units a character: the label's top edge stands half its width
    // and five units more above the bottom side at 227.
    const auto sevenPerCharacter = [](const std::string& text, const FontDescription&) {
        return RecordingCanvas::TextExtent{7 * static_cast<int>(text.size()), 16};
    };
    struct Case {
        double bottom;
        int top;
    };
    // "20 m" is 28 wide, so its top stands 14 + 5 above 227. The eight-character bottom label of
    // 1234.5 is 56 wide and stands 28 + 5 above.
    for (const Case& c : {Case{20, 227 - 14 - 5}, Case{1234.5, 227 - 28 - 5}}) {
        PlanContent content = StartContent();
        content.bottom = c.bottom;
        RecordingCanvas canvas(96, sevenPerCharacter);
        DrawPlan(ScreenTarget(canvas, 676, 257), startSquare, content);
        EXPECT_EQ(canvas.Texts().at(4).position.Y, c.top) << c.bottom;
    }
}

TEST(DrawPlan, TakesTheLabelFontOverInPointsOnAnotherResolution)
{
    RecordingCanvas canvas(600, ExampleSizes);
    DrawPlan(ScreenTarget(canvas, 4000, 6000), startSquare, StartContent());
    const std::vector<RecordingCanvas::Text>& texts = canvas.Texts();
    // Points become pixels as points × dpi / 72, rounded: 11 × 600 / 72 = 91.7 gives 92. In the
    // same way 14 points gives 116.7, so 117, and 10 points gives 83.3, so 83.
    EXPECT_EQ(texts.at(0).font.pixelHeight, 92); // 11 points at 600 per inch
    EXPECT_EQ(texts.at(1).font.pixelHeight, 117); // 14 points
    EXPECT_EQ(texts.at(2).font.pixelHeight, 83);  // 10 points
}

TEST(DrawPlan, AnUnscaledPlanFarBeyondTheDeviceKeepsItsLinesStraight)
{
    // Zero height: the fit is skipped and the bottom side runs a million
    // kilometres to the right.
    const TPlanCorners flat{{0, 0}, {1e9, 0}, {0, 0}, {0, 0}};
    RecordingCanvas canvas(96, ExampleSizes);
    DrawPlan(ScreenTarget(canvas, 676, 257), flat, StartContent());
    // Unscaled, the bottom side starts at the offset and ends 1e9 units further right, still
    // horizontal.
    const Line bottom = canvas.Lines().at(0);
    EXPECT_EQ(bottom.from, (TPoint{30, 90}));
    EXPECT_EQ(bottom.to.Y, 90);
    EXPECT_GT(bottom.to.X, 1'000'000'000);
}

TEST(DrawPlan, ACoordinateBeyondTheWholeNumberRangeIsAnInvalidOperation)
{
    // 1e20 cannot be converted to a whole-number coordinate, so drawing throws InvalidOperation
    // instead of producing a wrapped value.
    const TPlanCorners flat{{0, 0}, {1e20, 0}, {0, 0}, {0, 0}};
    RecordingCanvas canvas(96, ExampleSizes);
    EXPECT_THROW(DrawPlan(ScreenTarget(canvas, 676, 257), flat, StartContent()),
                 geometry::InvalidOperation);
}

} // namespace
} // namespace plan
