#include "sheet/label_placement.h"
#include "sheet/map_scale.h"
#include "sheet/polygon_sheet_plot.h"
#include "sheet/sheet_layout.h"
#include "sheet/true_scale_polygon.h"
#include "support/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace sheet {
namespace {

constexpr Paper a4Portrait{PaperSize::A4, Orientation::Portrait};

// An L-shaped garden, corners in order, in metres with y up; sides labelled,
// the ties from A and B to other corners unlabelled.
TrueScalePolygon Garden()
{
    const std::vector<plan::PlanPoint> corners = {{{0, 0}, "A"},   {{20, 0}, "B"},  {{20, 10}, "C"},
                                                  {{10, 10}, "D"}, {{10, 20}, "E"}, {{0, 20}, "F"}};
    TrueScalePolygon garden;
    garden.points = corners;
    garden.cornerCount = corners.size();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const plan::PlanPoint& from = corners[i];
        const plan::PlanPoint& to = corners[(i + 1) % corners.size()];
        garden.lengths.push_back({from.place, to.place, true, false, from.name + to.name});
    }
    for (const auto& [from, to] : {std::pair{0, 2}, {0, 3}, {0, 4}, {1, 3}})
        garden.lengths.push_back({corners[from].place, corners[to].place, false, false, ""});
    garden.labelFont = {"Arial", 15, 96, plan::black};
    return garden;
}

RecordingCanvas::TextExtent TenPerCharacter(const std::string& text, const plan::FontDescription&)
{
    return {static_cast<int>(text.size()) * 10, 300};
}

double Length(const RecordingCanvas::Line& line)
{
    return std::hypot(line.to.X - line.from.X, line.to.Y - line.from.Y);
}

std::vector<double> SortedLengths(const std::vector<RecordingCanvas::Line>& lines,
                                  plan::PenStyle style)
{
    std::vector<double> lengths;
    for (const RecordingCanvas::Line& line : lines)
        if (line.style == style)
            lengths.push_back(Length(line));
    std::sort(lengths.begin(), lengths.end());
    return lengths;
}

// At 1:200 a metre is 500 sheet units: the sides solid, the ties dashed, each
// as long as the distance between its corners.
TEST(PolygonSheetPlot, SidesSolidAndTiesDashedAtTrueScale)
{
    RecordingCanvas canvas(sheetDotsPerInch, TenPerCharacter);
    const SheetBox room = PlotRoomOf(ExtentOf(a4Portrait));
    DrawPolygonSheetPlot(canvas, Garden(), room, 200);

    const std::vector<double> sides = {5000, 5000, 5000, 5000, 10000, 10000};
    const std::vector<double> ties = {5000 * std::sqrt(2.0), 5000 * std::sqrt(2.0),
                                      5000 * std::sqrt(5.0), 5000 * std::sqrt(5.0)};
    const std::vector<double> solid = SortedLengths(canvas.Lines(), plan::PenStyle::Solid);
    const std::vector<double> dashed = SortedLengths(canvas.Lines(), plan::PenStyle::ThinDashed);
    ASSERT_EQ(solid.size(), sides.size());
    ASSERT_EQ(dashed.size(), ties.size());
    for (std::size_t i = 0; i < sides.size(); ++i)
        EXPECT_NEAR(solid[i], sides[i], 1.5) << "side " << i;
    for (std::size_t i = 0; i < ties.size(); ++i)
        EXPECT_NEAR(dashed[i], ties[i], 1.5) << "tie " << i;

    // 20 m square overall, centred in the room: 10000 units each way.
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    for (const RecordingCanvas::Line& line : canvas.Lines()) {
        left = std::min({left, line.from.X, line.to.X});
        top = std::min({top, line.from.Y, line.to.Y});
    }
    EXPECT_NEAR(left, room.left + (room.width - 10000) / 2.0, 1.0);
    EXPECT_NEAR(top, room.top + (room.height - 10000) / 2.0, 1.0);
}

// A side that no one measured, its length fixed by the others, is still
// part of the boundary: drawn, but without a label.
TEST(PolygonSheetPlot, TheBoundaryIsWholeWhereASideIsNotMeasured)
{
    TrueScalePolygon garden = Garden();
    garden.lengths.erase(garden.lengths.begin() + 2); // C–D
    RecordingCanvas canvas(sheetDotsPerInch, TenPerCharacter);
    DrawPolygonSheetPlot(canvas, garden, PlotRoomOf(ExtentOf(a4Portrait)), 200);
    const std::vector<double> solid = SortedLengths(canvas.Lines(), plan::PenStyle::Solid);
    ASSERT_EQ(solid.size(), 6u);
    EXPECT_NEAR(solid[0], 5000, 1.5);
    for (const RecordingCanvas::Text& text : canvas.Texts())
        EXPECT_NE(text.text, "CD");
}

// Every side's label and every corner's name is written once, clear of
// every line drawn and of every other label.
TEST(PolygonSheetPlot, LabelsAndNamesKeepClearOfLinesAndEachOther)
{
    RecordingCanvas canvas(sheetDotsPerInch, TenPerCharacter);
    DrawPolygonSheetPlot(canvas, Garden(), PlotRoomOf(ExtentOf(a4Portrait)), 200);

    std::vector<std::string> written;
    std::vector<LabelBox> boxes;
    for (const RecordingCanvas::Text& text : canvas.Texts()) {
        written.push_back(text.text);
        boxes.push_back({static_cast<double>(text.position.X), static_cast<double>(text.position.Y),
                         static_cast<double>(text.text.size() * 10), 300.0});
    }
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"A", "AB", "B", "BC", "C", "CD", "D", "DE", "E",
                                                 "EF", "F", "FA"}));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (const RecordingCanvas::Line& line : canvas.Lines()) {
            const Segment segment{
                {static_cast<double>(line.from.X), static_cast<double>(line.from.Y)},
                {static_cast<double>(line.to.X), static_cast<double>(line.to.Y)}};
            EXPECT_GE(Distance(boxes[i], segment), labelClearance - 1) << canvas.Texts()[i].text;
        }
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_GE(Distance(boxes[i], boxes[j]), labelClearance - 1)
                << canvas.Texts()[i].text << " and " << canvas.Texts()[j].text;
    }
}

// The bounds of any number of places, as the scale is picked from them: a
// place that is no finite number fits no paper.
TEST(PolygonSheetPlot, BoundsOfPlacesPickTheScale)
{
    const std::vector<geometry::TPlanPoint> garden = PlacesYDown(Garden());
    const PlotBounds bounds = BoundsOf(garden);
    EXPECT_EQ(bounds.minX, 0.0);
    EXPECT_EQ(bounds.minY, -20.0);
    EXPECT_EQ(bounds.spanX, 20.0);
    EXPECT_EQ(bounds.spanY, 20.0);
    // 20 m is 100 mm at 1:200, within A4's 180 mm less the labels' room;
    // 200 mm at 1:100 is not.
    EXPECT_EQ(SmallestFittingScale(bounds, a4Portrait), 200);

    std::vector<geometry::TPlanPoint> endless = garden;
    endless[3].X = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(FitsAt(5000, BoundsOf(endless), a4Portrait));
}

} // namespace
} // namespace sheet
