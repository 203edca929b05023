/*
 * Places one centred label per call: at the line's midpoint, turned along the line, and moved
 * labelInset towards the inside point.
 */
#include "cad/label_along.h"

#include "cad/plot_drawing.h"

#include <cmath>
#include <numbers>

namespace cad {

void LabelAlong(CadDrawing& drawing, CadPoint from, CadPoint to, CadPoint inside,
                const std::string& text)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    const CadPoint middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
    double degrees = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    // Folding the angle into (-90, 90] keeps text from standing upside down. A line drawn right to
    // left, at 180 degrees, gets 0.
    if (degrees > 90.0)
        degrees -= 180.0;
    else if (degrees <= -90.0)
        degrees += 180.0;
    CadPoint at = middle;
    // A zero-length line has no direction, so its label stays on the point without the inset.
    if (length > 0.0) {
        // Of the two normals, the one that points to the inside.
        CadPoint normal{-dy / length, dx / length};
        if (normal.x * (inside.x - middle.x) + normal.y * (inside.y - middle.y) < 0.0)
            normal = {-normal.x, -normal.y};
        at = {middle.x + normal.x * labelInset, middle.y + normal.y * labelInset};
    }
    drawing.AddText(labelLayer, at, TextAnchor::Centre, labelHeight, degrees, text);
}

} // namespace cad
