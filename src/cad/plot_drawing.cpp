/*
 * Turns a four-cornered plot into drawing calls: its layers, the boundary, the diagonal when
 * shown, the tape's triangle, and the labels. The corners pass through Up() so Y grows upwards.
 * The triangle's marks are computed straight from the lengths and the angle, not through Up().
 */
#include "cad/plot_drawing.h"

#include "cad/label_along.h"
#include "plan/length_text.h"
#include "text/number_text.h"

#include <cmath>
#include <string>

namespace cad {
namespace {

// Colour numbers as AddLayer takes them, one for each layer of AddPlotLayers.
constexpr int blue = 5;
constexpr int green = 3;
constexpr int red = 1;
constexpr int blackOrWhite = 7;

// The plan's Y grows downwards, a drawing's upwards.
CadPoint Up(const geometry::TPlanPoint& point)
{
    return {point.X, -point.Y};
}

} // namespace

void AddPlotLayers(CadDrawing& drawing)
{
    drawing.AddLayer(boundaryLayer, blue);
    drawing.AddLayer(diagonalLayer, green);
    drawing.AddLayer(auxiliaryLayer, red);
    drawing.AddLayer(labelLayer, blackOrWhite);
}

void DrawPlot(CadDrawing& drawing, const sheet::TrueScalePlot& plot)
{
    const geometry::TPlanCorners& corners = plot.corners;
    const geometry::Measurements& lengths = plot.lengths;
    const plan::PlanContent& content = plot.content;
    AddPlotLayers(drawing);

    const CadPoint bl = Up(corners.BottomLeft);
    const CadPoint br = Up(corners.BottomRight);
    const CadPoint tl = Up(corners.TopLeft);
    const CadPoint tr = Up(corners.TopRight);
    drawing.AddClosedPolyline(boundaryLayer, {bl, br, tr, tl});
    // The mean of the four corners lies inside a convex plot. Each side's label moves towards it.
    const CadPoint centre{(bl.x + br.x + tr.x + tl.x) / 4, (bl.y + br.y + tr.y + tl.y) / 4};

    if (content.showDiagonal) {
        drawing.AddLine(diagonalLayer, tl, br);
        // The bottom-left corner lies to one side of the diagonal from top-left to bottom-right,
        // so the diagonal's label moves towards it.
        LabelAlong(drawing, tl, br, bl, plan::LengthText(content.diagonal, content));
    }

    // The tape's triangle: the marks on the left and the bottom side and
    // the cross piece between them.
    const CadPoint leftMark{lengths.partLeft * std::cos(plot.angle),
                            lengths.partLeft * std::sin(plot.angle)};
    // Both marks are measured from the origin, where the bottom-left corner lies. plot.angle is
    // used in radians, as std::cos and std::sin take it.
    const CadPoint bottomMark{lengths.partBottom, 0.0};
    drawing.AddLine(auxiliaryLayer, bl, leftMark);
    drawing.AddLine(auxiliaryLayer, bl, bottomMark);
    drawing.AddLine(auxiliaryLayer, leftMark, bottomMark);

    LabelAlong(drawing, bl, tl, centre, plan::LengthText(content.left, content));
    LabelAlong(drawing, bl, br, centre, plan::LengthText(content.bottom, content));
    LabelAlong(drawing, tl, tr, centre, plan::LengthText(content.top, content));
    LabelAlong(drawing, br, tr, centre, plan::LengthText(content.right, content));

    const std::string degrees =
        text::FormatGeneral(content.angleDegrees, content.decimalSeparator) + " %%d";
    // Unrotated, just inside the bottom-left corner, offset by labelInset on both axes.
    drawing.AddText(labelLayer, {bl.x + labelInset, bl.y + labelInset}, TextAnchor::BottomLeft,
                    labelHeight, 0.0, degrees);
}

} // namespace cad
