#include "geometry/float_errors.h"
#include "sheet/map_scale.h"
#include "sheet/paper.h"
#include "sheet/scale_bar.h"
#include "sheet/sheet_layout.h"
#include "sheet/true_scale_plot.h"
#include "sheet/true_scale_sheet.h"
#include "support/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace sheet {
namespace {

using geometry::Measurements;
using geometry::TPlanCorners;

constexpr Paper a4Portrait{PaperSize::A4, Orientation::Portrait};
constexpr Paper a4Landscape{PaperSize::A4, Orientation::Landscape};

const Measurements startValues{20, 20, 20, 20, 10, 10, 14.14};

plan::PlanContent Presentation(bool showDiagonal = true)
{
    plan::PlanContent presentation;
    presentation.showDiagonal = showDiagonal;
    presentation.heading = "Grundflächenberechnung";
    presentation.labelFont = {"Arial", 15, 96, plan::black};
    return presentation;
}

TPlanCorners ExactCorners(const Measurements& m)
{
    return CalculateTrueScalePlot(m, Presentation()).corners;
}

TPlanCorners Square(double side)
{
    return {{0, 0}, {side, 0}, {0, -side}, {side, -side}};
}

// Texts 10 units wide per character and 300 high: enough to place them.
RecordingCanvas::TextExtent TenPerCharacter(const std::string& text, const plan::FontDescription&)
{
    return {static_cast<int>(text.size()) * 10, 300};
}

const SheetTexts sheetTexts{
    "Maßstab 1:200",
    "In Originalgröße drucken",
    "17.12.2026",
    {"links:", "rechts:", "oben:", "unten:", "Teil links:", "Teil unten:", "Quer:"}};

double Length(const RecordingCanvas::Line& line)
{
    return std::hypot(line.to.X - line.from.X, line.to.Y - line.from.Y);
}

const RecordingCanvas::Text* FindText(const RecordingCanvas& canvas, const std::string& text)
{
    const auto& texts = canvas.Texts();
    const auto found =
        std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; });
    return found == texts.end() ? nullptr : &*found;
}

TEST(Paper, ExtentsInHundredthsOfAMillimetre)
{
    struct Case {
        Paper paper;
        SheetExtent extent;
    };
    const Case cases[] = {
        {{PaperSize::A4, Orientation::Portrait}, {21000, 29700}},
        {{PaperSize::A4, Orientation::Landscape}, {29700, 21000}},
        {{PaperSize::A3, Orientation::Portrait}, {29700, 42000}},
        {{PaperSize::Letter, Orientation::Portrait}, {21590, 27940}},
        {{PaperSize::Letter, Orientation::Landscape}, {27940, 21590}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtentOf(c.paper), c.extent);
}

TEST(MapScale, AutomaticTakesTheLargestDrawingThatFits)
{
    struct Case {
        const char* name;
        TPlanCorners corners;
        Paper paper;
        std::optional<int> scale;
    };
    const Case cases[] = {
        // 200 mm at 1:100 is more than the 160 mm across an A4 portrait room.
        {"start values, A4", ExactCorners(startValues), a4Portrait, 200},
        // Landscape leaves 100 mm down for the plot: 1:200 fills it exactly.
        {"20 m square, A4 landscape", Square(20), a4Landscape, 200},
        {"1 m square", Square(1), a4Portrait, 50},
        {"500 m square", Square(500), a4Portrait, 5000},
        {"800 m square, A3", Square(800), {PaperSize::A3, Orientation::Portrait}, 5000},
        {"1 km square, too large even at 1:5000", Square(1000), a4Portrait, std::nullopt},
        {"a line 100 m long", {{0, 0}, {100, 0}, {0, 0}, {100, 0}}, a4Portrait, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SmallestFittingScale(c.corners, c.paper), c.scale) << c.name;
}

TEST(MapScale, ChosenScaleFitsOrNot)
{
    EXPECT_TRUE(FitsAt(200, Square(20), a4Portrait));
    EXPECT_FALSE(FitsAt(100, Square(20), a4Portrait));
    EXPECT_TRUE(FitsAt(100, Square(20), {PaperSize::A3, Orientation::Portrait}));
    // Circles that do not meet leave no exact corner; a broken one never fits.
    EXPECT_FALSE(FitsAt(5000, {{0, 0}, {NAN, 0}, {0, -1}, {1, -1}}, a4Portrait));
}

TEST(ScaleBar, StepIsTheSmallestRoundLengthOfAtLeastFifteenMillimetres)
{
    struct Case {
        int scale;
        int step;
    };
    const Case cases[] = {{50, 1},    {100, 2},   {200, 5},   {250, 5},   {500, 10},
                          {1000, 20}, {2000, 50}, {2500, 50}, {5000, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(ScaleBarStep(c.scale), c.step) << "1:" << c.scale;
}

TEST(ScaleBar, MarksLieWhereTheirLabelsSay)
{
    RecordingCanvas canvas(sheetDotsPerInch, TenPerCharacter);
    canvas.AssignFont({"Arial", 15, 96, plan::black});
    DrawScaleBar(canvas, {1000, 2000}, 200);

    // 0 … 5 … 10 m at 1:200: 25 mm a step, fields of 12.5 mm alternating.
    const auto& fields = canvas.Rectangles();
    ASSERT_EQ(fields.size(), 4u);
    const int edges[] = {1000, 2250, 3500, 4750, 6000};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fields[i].topLeft, (plan::TPoint{edges[i], 2000}));
        EXPECT_EQ(fields[i].bottomRight, (plan::TPoint{edges[i + 1], 2000 + scaleBarHeight}));
        EXPECT_EQ(fields[i].color, i % 2 == 0 ? plan::black : (plan::Color{255, 255, 255}));
    }
    const struct {
        const char* label;
        int mark;
    } labels[] = {{"0", 1000}, {"5", 3500}, {"10", 6000}};
    for (const auto& label : labels) {
        const RecordingCanvas::Text* text = FindText(canvas, label.label);
        ASSERT_NE(text, nullptr) << label.label;
        const int width = static_cast<int>(text->text.size()) * 10;
        EXPECT_EQ(text->position.X + width / 2, label.mark) << label.label;
    }
    EXPECT_NE(FindText(canvas, " m"), nullptr);
}

// Each side of the drawn outline is its measured length at 1:N, for plots
// that are no rectangle too; the outline is the exact plot.
TEST(TrueScaleSheet, SidesMeasureTrueAtTheScale)
{
    struct Case {
        const char* name;
        Measurements m;
        Paper paper;
        int scale;
    };
    const Case cases[] = {
        {"start values", startValues, a4Portrait, 200},
        {"a crooked plot", {30, 25, 35, 40, 5, 5, 7.5}, a4Landscape, 250},
        {"a long narrow plot",
         {12, 15, 140, 135, 4, 4, 5.5},
         {PaperSize::A3, Orientation::Landscape},
         500},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas(sheetDotsPerInch, TenPerCharacter);
        DrawTrueScaleSheet(canvas, c.paper, c.scale,
                           CalculateTrueScalePlot(c.m, Presentation(false)), sheetTexts);

        // Bottom, left, top, right: the first four lines are the outline.
        const double perMetre = SheetUnitsPerMetre(c.scale);
        const double sides[] = {c.m.bottom, c.m.left, c.m.top, c.m.right};
        ASSERT_GE(canvas.Lines().size(), 4u) << c.name;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(Length(canvas.Lines()[i]), sides[i] * perMetre, 2.0)
                << c.name << ", side " << i;
    }
}

TEST(TrueScaleSheet, PlotIsCentredInItsRoomAndTheFooterHoldsTheTable)
{
    RecordingCanvas canvas(sheetDotsPerInch, TenPerCharacter);
    TrueScalePlot square = CalculateTrueScalePlot(startValues, Presentation());
    square.corners = Square(20);
    DrawTrueScaleSheet(canvas, a4Portrait, 200, square, sheetTexts);

    // 100 mm across in the room from 15 to 195 mm; 100 mm down between the
    // header ending at 35 mm and the footer starting at 242 mm.
    const RecordingCanvas::Line& bottom = canvas.Lines()[0];
    EXPECT_EQ(bottom.from, (plan::TPoint{5500, 18850}));
    EXPECT_EQ(bottom.to, (plan::TPoint{15500, 18850}));

    const RecordingCanvas::Text* heading = FindText(canvas, "Grundflächenberechnung");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->position, (plan::TPoint{1500, 1500}));
    const RecordingCanvas::Text* scale = FindText(canvas, "Maßstab 1:200");
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->position, (plan::TPoint{1500, 24200}));
    EXPECT_NE(FindText(canvas, "In Originalgröße drucken"), nullptr);
    EXPECT_NE(FindText(canvas, "17.12.2026"), nullptr);

    // Captions in the order of the input tab, values flush right at 195 mm.
    const char* captions[] = {
        "links:", "rechts:", "oben:", "unten:", "Teil links:", "Teil unten:", "Quer:"};
    for (int row = 0; row < 7; ++row) {
        const RecordingCanvas::Text* caption = FindText(canvas, captions[row]);
        ASSERT_NE(caption, nullptr) << captions[row];
        EXPECT_EQ(caption->position, (plan::TPoint{11000, 24200 + row * 500})) << captions[row];
    }
    const RecordingCanvas::Text* cross = FindText(canvas, "14,14 m");
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->position, (plan::TPoint{19500 - 70, 24200 + 6 * 500}));
}

TEST(TrueScalePlot, CalculatesAfreshWithTheExactCorners)
{
    const TrueScalePlot plot = CalculateTrueScalePlot(startValues, Presentation());
    EXPECT_EQ(plot.area, 400.0);
    EXPECT_EQ(plot.content.diagonal, 28.28);
    EXPECT_EQ(plot.content.angleDegrees, 90.0);
    EXPECT_EQ(plot.content.heading, "Grundflächenberechnung");
    // The exact top-right corner lies 20 m from both its neighbours.
    const TPlanCorners& c = plot.corners;
    EXPECT_NEAR(std::hypot(c.TopRight.X - c.TopLeft.X, c.TopRight.Y - c.TopLeft.Y), 20.0, 1e-9);
    EXPECT_NEAR(std::hypot(c.TopRight.X - c.BottomRight.X, c.TopRight.Y), 20.0, 1e-9);
}

TEST(TrueScalePlot, AnImpossibleSetRaisesTheCalculationsError)
{
    Measurements crossTooLong = startValues;
    crossTooLong.crossPiece = 25;
    EXPECT_THROW(CalculateTrueScalePlot(crossTooLong, Presentation()), geometry::InvalidOperation);
    Measurements noPart = startValues;
    noPart.partLeft = 0;
    EXPECT_THROW(CalculateTrueScalePlot(noPart, Presentation()), geometry::DivisionByZero);
}

} // namespace
} // namespace sheet
