/*
 * Checks what DrawPlot hands to a CadDrawing for a true-scale plot by recording every call in
 * RecordingDrawing and then inspecting the boundary ring, layers, texts and lines. The start
 * values are a 20 m square whose tapes triangle of 10, 10 and 14.14 makes a right angle.
 */
#include "cad/plot_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace cad {
namespace {

using geometry::Measurements;

const Measurements startValues{20, 20, 20, 20, 10, 10, 14.14};

// Keeps what was drawn, by kind.
class RecordingDrawing : public CadDrawing {
public:
    struct Text {
        std::string layer;
        CadPoint at;
        TextAnchor anchor;
        double height;
        double angleDegrees;
        std::string text;
    };

    // layers is a map, so a layer added twice counts once and keeps its last colour.
    void AddLayer(const std::string& name, int color) override { layers[name] = color; }
    void AddClosedPolyline(const std::string& layer, const std::vector<CadPoint>& points) override
    {
        polylines.push_back({layer, points});
    }
    void AddLine(const std::string& layer, CadPoint from, CadPoint to) override
    {
        lines.push_back({layer, {from, to}});
    }
    void AddText(const std::string& layer, CadPoint at, TextAnchor anchor, double height,
                 double angleDegrees, const std::string& text) override
    {
        texts.push_back({layer, at, anchor, height, angleDegrees, text});
    }

    std::map<std::string, int> layers;
    std::vector<std::pair<std::string, std::vector<CadPoint>>> polylines;
    // Each line is kept as its layer plus a two-element vector of from and to.
    std::vector<std::pair<std::string, std::vector<CadPoint>>> lines;
    std::vector<Text> texts;
};

RecordingDrawing Draw(const Measurements& m, bool showDiagonal = true)
{
    plan::PlanContent presentation;
    presentation.showDiagonal = showDiagonal;
    RecordingDrawing drawing;
    // showDiagonal is the only presentation setting changed; everything else stays at
    // PlanContent's defaults.
    DrawPlot(drawing, sheet::CalculateTrueScalePlot(m, presentation));
    return drawing;
}

double Distance(CadPoint a, CadPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST(PlotDrawing, BoundaryStartsAtTheOriginAndRunsAnticlockwiseWithYUp)
{
    const Measurements crooked{30, 25, 35, 40, 5, 5, 7.5};
    const RecordingDrawing drawing = Draw(crooked);

    ASSERT_EQ(drawing.polylines.size(), 1u);
    EXPECT_EQ(drawing.polylines[0].first, "GRUNDSTUECK");
    const std::vector<CadPoint>& ring = drawing.polylines[0].second;
    ASSERT_EQ(ring.size(), 4u);
    EXPECT_EQ(ring[0], (CadPoint{0, 0}));
    // The bottom of this plot is 40, the fourth measurement, and it lies along the x axis.
    EXPECT_EQ(ring[1], (CadPoint{40, 0}));
    // Bottom, right, top and left as measured; the upper corners above.
    const double sides[] = {crooked.bottom, crooked.right, crooked.top, crooked.left};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(Distance(ring[i], ring[(i + 1) % 4]), sides[i], 1e-9) << "side " << i;
    EXPECT_GT(ring[2].y, 0.0);
    EXPECT_GT(ring[3].y, 0.0);
}

TEST(PlotDrawing, LayersHaveAColourEachAndTextsAreHalfAMetre)
{
    const RecordingDrawing drawing = Draw(startValues);

    std::set<int> colours;
    for (const auto& [name, colour] : drawing.layers)
        colours.insert(colour);
    EXPECT_EQ(drawing.layers.size(), 4u);
    // Four distinct colours over four layers means no two layers share a colour.
    EXPECT_EQ(colours.size(), 4u);

    std::vector<std::string> texts;
    for (const RecordingDrawing::Text& text : drawing.texts) {
        EXPECT_EQ(text.layer, "BESCHRIFTUNG") << text.text;
        EXPECT_EQ(text.height, 0.5) << text.text;
        // Readable from below or from the right.
        EXPECT_GT(text.angleDegrees, -90.0) << text.text;
        EXPECT_LE(text.angleDegrees, 90.0) << text.text;
        texts.push_back(text.text);
    }
    // With the start values the diagonal reads 20·√2 ≈ 28,28 m, the four sides 20 m each, and the
    // corner angle 90 with the DXF degree code %%d, all with a decimal comma.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"28,28 m", "20 m", "20 m", "20 m", "20 m", "90 %%d"}));
}

TEST(PlotDrawing, DiagonalOnlyWhenShownAndTheTapesTriangleAlways)
{
    const RecordingDrawing with = Draw(startValues, true);
    const RecordingDrawing without = Draw(startValues, false);

    const auto count = [](const RecordingDrawing& d, const std::string& layer) {
        return std::count_if(d.lines.begin(), d.lines.end(),
                             [&](const auto& line) { return line.first == layer; });
    };
    EXPECT_EQ(count(with, "DIAGONALE"), 1);
    EXPECT_EQ(count(without, "DIAGONALE"), 0);
    // Dropping the diagonal removes its line and exactly one text.
    EXPECT_EQ(without.texts.size(), with.texts.size() - 1);
    // The cross piece below is taken as the last line drawn, so this relies on DrawPlot adding it
    // after every other line.
    ASSERT_EQ(count(without, "HILFSMASSE"), 3);

    // The cross piece joins the marks p up the left side and u along the
    // bottom, and is q long.
    const auto& crossPiece = without.lines.back().second;
    // p and u are both 10 here, so one end lies 10 from the origin up the left side and the other
    // at (10, 0).
    EXPECT_NEAR(Distance(crossPiece[0], {0, 0}), 10.0, 1e-9);
    EXPECT_EQ(crossPiece[1], (CadPoint{10, 0}));
    EXPECT_NEAR(Distance(crossPiece[0], crossPiece[1]), 14.14, 1e-9);
}

} // namespace
} // namespace cad
