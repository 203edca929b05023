#pragma once

#include "plan/canvas.h"
#include "sheet/sheet_layout.h"
#include "sheet/true_scale_polygon.h"

namespace sheet {

// Draws a plot of any number of corners at 1:N centred in its room: the
// boundary solid around all its corners, the measured lengths that are not
// sides thin and dashed, each side's
// label and each point's name where it touches no line and no other label
// (see LabelPlacer).
void DrawPolygonSheetPlot(plan::Canvas& canvas, const TrueScalePolygon& polygon, SheetBox room,
                          int denominator);

} // namespace sheet
