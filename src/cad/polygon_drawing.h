#pragma once

#include "cad/cad_drawing.h"
#include "sheet/true_scale_polygon.h"

namespace cad {

// Draws a plot of any number of corners in metres, in the places of its
// solution: the sides on the boundary layer, the other measured lengths on
// the auxiliary layer, each side's label along it and each point's name
// beside it. The corners in order give the closed boundary, so a CAD program
// measures the area the adjustment gives.
void DrawPolygon(CadDrawing& drawing, const sheet::TrueScalePolygon& polygon);

} // namespace cad
