/*
 * Draws a polygon plot from its solved places: the boundary through the first cornerCount points,
 * non-side lengths as auxiliary lines, labelled sides, and every point's name. Places are used as
 * they stand, with no change of Y sign.
 */
#include "cad/polygon_drawing.h"

#include "cad/label_along.h"
#include "cad/plot_drawing.h"

#include <cmath>
#include <vector>

namespace cad {
namespace {

CadPoint At(const plan::PlotPlace& place)
{
    return {place.x, place.y};
}

} // namespace

void DrawPolygon(CadDrawing& drawing, const sheet::TrueScalePolygon& polygon)
{
    AddPlotLayers(drawing);
    std::vector<CadPoint> corners;
    for (std::size_t i = 0; i < polygon.cornerCount; ++i)
        corners.push_back(At(polygon.points[i].place));
    drawing.AddClosedPolyline(boundaryLayer, corners);

    // Each corner's share is divided in as it is added, giving the mean of the corners. With no
    // corners the loop never runs and the middle stays at the origin.
    CadPoint middle{0.0, 0.0};
    for (const CadPoint& corner : corners) {
        middle.x += corner.x / static_cast<double>(corners.size());
        middle.y += corner.y / static_cast<double>(corners.size());
    }
    for (const plan::PlanLength& length : polygon.lengths) {
        // A side with an empty label gets neither a line nor a text, since the boundary already
        // draws it.
        if (!length.side)
            drawing.AddLine(auxiliaryLayer, At(length.from), At(length.to));
        else if (!length.label.empty())
            LabelAlong(drawing, At(length.from), At(length.to), middle, length.label);
    }
    // Each name beside its point, away from the middle of the plot.
    for (const plan::PlanPoint& point : polygon.points) {
        const CadPoint at = At(point.place);
        // Gives the direction from the middle to the point. A point on the middle itself gets
        // angle 0 and moves to the right.
        const double away = std::atan2(at.y - middle.y, at.x - middle.x);
        drawing.AddText(labelLayer,
                        {at.x + labelInset * std::cos(away), at.y + labelInset * std::sin(away)},
                        TextAnchor::Centre, labelHeight, 0.0, point.name);
    }
}

} // namespace cad
