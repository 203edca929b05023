#include "geometry/float_errors.h"
#include "sheet/label_placement.h"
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
#include <ostream>
#include <string>
#include <vector>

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
    {{"Ort", "Gartenweg 3"}, {"Gemessen von", ""}, {"Messdatum", "12.05.2026"}},
    "Maßstab 1:200",
    "Nicht genordet",
    "Erstellt 17.12.2026",
    "In Originalgröße drucken",
    {{"links:", "20,005 m"}, {"Quer:", "14,14 m"}, {"Fläche:", "400,00 m²"}}};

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
        // Landscape leaves 96 mm down for the plot: 100 mm at 1:200 is too
        // much.
        {"20 m square, A4 landscape", Square(20), a4Landscape, 250},
        {"15 m square, A4 landscape", Square(15), a4Landscape, 200},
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

TEST(TrueScaleSheet, PlotIsCentredInItsRoomAndTheFooterHoldsTitleAndTable)
{
    RecordingCanvas canvas(sheetDotsPerInch, TenPerCharacter);
    TrueScalePlot square = CalculateTrueScalePlot(startValues, Presentation());
    square.content.areaLine = "Die Grundfläche beträgt 400 m²";
    square.corners = Square(20);
    DrawTrueScaleSheet(canvas, a4Portrait, 200, square, sheetTexts);

    // 100 mm across in the room from 15 to 195 mm; 100 mm down in the room
    // from 15 mm to the footer at 218 mm.
    const RecordingCanvas::Line& bottom = canvas.Lines()[0];
    EXPECT_EQ(bottom.from, (plan::TPoint{5500, 16650}));
    EXPECT_EQ(bottom.to, (plan::TPoint{15500, 16650}));

    // The title block from the footer's top down: the heading, the area
    // line, the fields that have a value, the ratio, the bar and the notes.
    const int footerTop = 21800;
    const struct {
        const char* text;
        int top;
    } titleLines[] = {
        {"Grundflächenberechnung", footerTop},
        {"Die Grundfläche beträgt 400 m²", footerTop + 700},
        {"Ort: Gartenweg 3", footerTop + 1100},
        {"Messdatum: 12.05.2026", footerTop + 1500},
        {"Maßstab 1:200", footerTop + 1900},
        {"Nicht genordet", footerTop + 3100},
        {"Erstellt 17.12.2026", footerTop + 3500},
        {"In Originalgröße drucken", footerTop + 3900},
    };
    for (const auto& line : titleLines) {
        const RecordingCanvas::Text* text = FindText(canvas, line.text);
        ASSERT_NE(text, nullptr) << line.text;
        EXPECT_EQ(text->position, (plan::TPoint{1500, line.top})) << line.text;
    }
    // A field without a value leaves no caption behind.
    for (const RecordingCanvas::Text& text : canvas.Texts())
        EXPECT_EQ(text.text.find("Gemessen von"), std::string::npos) << text.text;

    // Captions from 15 + 81 + 5 mm, values flush right at 195 mm, a row
    // every 4 mm.
    const char* captions[] = {"links:", "Quer:", "Fläche:"};
    const char* values[] = {"20,005 m", "14,14 m", "400,00 m²"};
    for (int row = 0; row < 3; ++row) {
        const RecordingCanvas::Text* caption = FindText(canvas, captions[row]);
        ASSERT_NE(caption, nullptr) << captions[row];
        EXPECT_EQ(caption->position, (plan::TPoint{10100, footerTop + row * 400})) << captions[row];
        const RecordingCanvas::Text* value = FindText(canvas, values[row]);
        ASSERT_NE(value, nullptr) << values[row];
        const int width = static_cast<int>(std::string(values[row]).size()) * 10;
        EXPECT_EQ(value->position, (plan::TPoint{19500 - width, footerTop + row * 400}))
            << values[row];
    }
}

// The side labels of the sheet write the lengths as measured, with at least
// two decimals, and the tape's triangle is drawn thin and dashed from the
// corner to the marks the partial lengths give.
TEST(TrueScaleSheet, LabelsAsMeasuredAndTheTriangleDashed)
{
    const Measurements garden{28.45, 22.35, 19.7, 24.15, 5, 4, 6.3};
    RecordingCanvas canvas(sheetDotsPerInch, TenPerCharacter);
    const TrueScalePlot plot = CalculateTrueScalePlot(garden, Presentation());
    DrawTrueScaleSheet(canvas, a4Portrait, 200, plot, sheetTexts);
    for (const char* label : {"28,45 m", "22,35 m", "19,70 m", "24,15 m"})
        EXPECT_NE(FindText(canvas, label), nullptr) << label;

    std::vector<RecordingCanvas::Line> dashed;
    for (const RecordingCanvas::Line& line : canvas.Lines())
        if (line.style == plan::PenStyle::ThinDashed)
            dashed.push_back(line);
    ASSERT_EQ(dashed.size(), 3u);
    // At 1:200 a metre is 500 units: the marks 5 m and 4 m from the corner,
    // 6.30 m apart.
    EXPECT_NEAR(Length(dashed[0]), 2500, 1.5);
    EXPECT_NEAR(Length(dashed[1]), 2000, 1.5);
    EXPECT_NEAR(Length(dashed[2]), 3150, 1.5);
    const plan::TPoint corner = canvas.Lines()[0].from;
    EXPECT_EQ(dashed[0].from, corner);
    EXPECT_EQ(dashed[1].from, corner);
    EXPECT_EQ(dashed[1].to.Y, corner.Y);
}

// Texts as wide and high as Liberation Sans sets them, near enough: each
// character about 0.55 of the letters' height, the line 1.15 of it.
RecordingCanvas::TextExtent LikeLiberationSans(const std::string& text,
                                               const plan::FontDescription& font)
{
    return {static_cast<int>(std::lround(static_cast<double>(text.size()) * 0.55 *
                                         font.pixelHeight)),
            static_cast<int>(std::lround(1.15 * font.pixelHeight))};
}

struct PlotCase {
    const char* name;
    Measurements m;
    Paper paper;
};

void PrintTo(const PlotCase& c, std::ostream* out)
{
    *out << c.name;
}

// How near a label's box comes to a line, found by walking the line in
// steps of a tenth of a millimetre: a way apart from the placement's own.
double NearestApproach(const RecordingCanvas::Line& line, double left, double top, double right,
                       double bottom)
{
    const double length = std::hypot(line.to.X - line.from.X, line.to.Y - line.from.Y);
    const int steps = std::max(1, static_cast<int>(length / 10));
    double nearest = INFINITY;
    for (int i = 0; i <= steps; ++i) {
        const double x = line.from.X + (line.to.X - line.from.X) * i / static_cast<double>(steps);
        const double y = line.from.Y + (line.to.Y - line.from.Y) * i / static_cast<double>(steps);
        const double dx = std::max({left - x, 0.0, x - right});
        const double dy = std::max({top - y, 0.0, y - bottom});
        nearest = std::min(nearest, std::hypot(dx, dy));
    }
    return nearest;
}

class SheetLabels : public testing::TestWithParam<PlotCase> {};

// No label of the plot touches a line (outline, diagonal, the tape's
// triangle) or another label, and each stays in the plot's room, on plots
// of every shape the sheet meets.
TEST_P(SheetLabels, TouchNoLineAndNoOtherLabel)
{
    const PlotCase& c = GetParam();
    const TrueScalePlot plot = CalculateTrueScalePlot(c.m, Presentation());
    const std::optional<int> scale = SmallestFittingScale(plot.corners, c.paper);
    ASSERT_TRUE(scale.has_value());
    RecordingCanvas canvas(sheetDotsPerInch, LikeLiberationSans);
    DrawTrueScaleSheet(canvas, c.paper, *scale, plot, sheetTexts);

    const SheetBox room = PlotRoomOf(ExtentOf(c.paper));
    const auto inRoom = [&](const plan::TPoint& p) {
        return p.X >= room.left && p.X <= room.left + room.width && p.Y >= room.top &&
               p.Y < room.top + room.height;
    };
    std::vector<RecordingCanvas::Line> lines;
    for (const RecordingCanvas::Line& line : canvas.Lines())
        if (inRoom(line.from) && inRoom(line.to))
            lines.push_back(line);
    ASSERT_EQ(lines.size(), 8u) << "outline, diagonal and triangle";

    struct Box {
        std::string text;
        double left, top, right, bottom;
    };
    std::vector<Box> labels;
    for (const RecordingCanvas::Text& text : canvas.Texts()) {
        if (!inRoom(text.position))
            continue;
        const RecordingCanvas::TextExtent extent = LikeLiberationSans(text.text, text.font);
        labels.push_back({text.text, static_cast<double>(text.position.X),
                          static_cast<double>(text.position.Y),
                          static_cast<double>(text.position.X + extent.width),
                          static_cast<double>(text.position.Y + extent.height)});
    }
    ASSERT_EQ(labels.size(), 6u) << "four sides, the diagonal and the angle";

    // Half a millimetre at the least, whatever the rounding.
    constexpr double apart = 0.5 * sheetUnitsPerMillimetre;
    for (const Box& label : labels) {
        EXPECT_TRUE(label.left >= room.left && label.right <= room.left + room.width &&
                    label.top >= room.top && label.bottom <= room.top + room.height)
            << label.text << " leaves the room";
        for (const RecordingCanvas::Line& line : lines)
            EXPECT_GT(NearestApproach(line, label.left, label.top, label.right, label.bottom),
                      apart)
                << label.text << " touches the line from (" << line.from.X << ", "
                << line.from.Y << ") to (" << line.to.X << ", " << line.to.Y << ")";
        for (const Box& other : labels) {
            if (&other == &label)
                continue;
            const double dx = std::max({other.left - label.right, 0.0, label.left - other.right});
            const double dy = std::max({other.top - label.bottom, 0.0, label.top - other.bottom});
            EXPECT_GT(std::hypot(dx, dy), apart) << label.text << " touches " << other.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plots, SheetLabels,
    testing::Values(
        PlotCase{"garden", {28.45, 22.35, 19.7, 24.15, 5, 4, 6.3}, a4Portrait},
        PlotCase{"garden_landscape", {28.45, 22.35, 19.7, 24.15, 5, 4, 6.3}, a4Landscape},
        PlotCase{"square", {20, 20, 20, 20, 10, 10, 14.14}, a4Portrait},
        PlotCase{"small_square", {3, 3, 3, 3, 1, 1, 1.41}, a4Portrait},
        PlotCase{"crooked", {30, 25, 35, 40, 5, 5, 7.5}, a4Portrait},
        PlotCase{"long_and_thin", {2, 2, 40, 40, 1, 1, 1.41}, a4Portrait},
        PlotCase{"tall_and_thin", {40, 40, 2, 2, 1, 1, 1.41}, a4Portrait},
        PlotCase{"long_and_narrow", {12, 15, 140, 135, 4, 4, 5.5},
                 {PaperSize::A3, Orientation::Landscape}},
        PlotCase{"sharp_corner", {30, 20, 25, 30, 5, 5, 2}, a4Portrait},
        PlotCase{"blunt_corner", {20, 30, 35, 20, 5, 5, 9}, a4Portrait},
        PlotCase{"large_triangle", {20, 20, 20, 20, 15, 15, 21.21}, a4Portrait}),
    [](const testing::TestParamInfo<PlotCase>& row) { return std::string(row.param.name); });

// Distances of the placement, against figures worked out by hand: a box
// 10 wide and 4 high at (0, 0).
TEST(LabelPlacement, DistancesOfABox)
{
    const LabelBox box{0, 0, 10, 4};
    struct Case {
        const char* name;
        Segment line;
        double distance;
    };
    const Case cases[] = {
        {"through the box", {{-5, 2}, {15, 2}}, 0.0},
        {"ending inside", {{5, 2}, {5, 20}}, 0.0},
        {"crossing a corner", {{8, -1}, {12, 3}}, 0.0},
        {"parallel below", {{-5, 7}, {15, 7}}, 3.0},
        {"beside, end on", {{13, 2}, {20, 2}}, 3.0},
        {"off a corner", {{13, 8}, {20, 8}}, 5.0},
        {"slanting past a corner", {{12, 4}, {10, 6}}, std::sqrt(2.0)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Distance(box, c.line), c.distance, 1e-12) << c.name;

    EXPECT_EQ(Distance(box, LabelBox{12, 0, 5, 4}), 2.0);
    EXPECT_EQ(Distance(box, LabelBox{13, 8, 5, 4}), 5.0);
    EXPECT_EQ(Distance(box, LabelBox{5, 2, 20, 20}), 0.0);
}

TEST(LabelPlacement, TakesTheFirstCentreThatKeepsClear)
{
    // One line across the room; a box 400 × 200 centred on it, then 100
    // units off it, then 1000 off.
    LabelPlacer placer({{{0, 5000}, {10000, 5000}}}, {0, 0, 10000, 10000});
    const LabelBox box = placer.Place(400, 200, {{5000, 5000}, {5000, 4800}, {5000, 4000}});
    EXPECT_EQ(box.top, 3900.0);
    // The same place again would touch the first label: the next is taken.
    const LabelBox second = placer.Place(400, 200, {{5000, 4000}, {2000, 3000}});
    EXPECT_EQ(second.left, 1800.0);
    // Where nothing keeps clear, the first place it is.
    const LabelBox third = placer.Place(400, 200, {{5000, 5000}, {20000, 0}});
    EXPECT_EQ(third.left, 4800.0);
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
