#pragma once

#include "plan/canvas.h"
#include "sheet/sheet_layout.h"
#include "sheet/true_scale_plot.h"

namespace sheet {

// Draws the plot at 1:N centred in its room: the outline, the diagonal when
// asked for, the tape's triangle at the bottom-left corner thin and dashed,
// and the labels of the sides, the diagonal and the angle, each where it
// touches no line and no other label (see LabelPlacer). Every length is
// labelled as measured, with at least two decimals.
void DrawSheetPlot(plan::Canvas& canvas, const TrueScalePlot& plot, SheetBox room,
                   int denominator);

} // namespace sheet
