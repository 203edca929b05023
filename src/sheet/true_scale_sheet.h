#pragma once

#include "plan/canvas.h"
#include "sheet/paper.h"
#include "sheet/true_scale_plot.h"
#include "sheet/true_scale_polygon.h"

#include <string>
#include <vector>

namespace sheet {

// A caption with its value, as a line of the title block or a row of the
// table writes them.
struct CaptionedValue {
    std::string caption;
    std::string value;
};

// The sheet's own texts, in the words of the caller's language.
struct SheetTexts {
    // Where, by whom and when it was measured; a field without a value is
    // left out, caption and all.
    std::vector<CaptionedValue> fields;
    std::string scale;     // the ratio, "Maßstab 1:200"
    std::string northNote; // that the drawing is not turned to north
    std::string madeOn;    // the day the sheet was made, not measured
    std::string printNote; // how to print the sheet so that it stays true
    // The figures, one row each, in the order given: the lengths as
    // measured, the angle, the diagonal, the area and what else the caller
    // has to say about them.
    std::vector<CaptionedValue> table;
};

// Draws one sheet of the paper in sheet units: the plot at 1:N centred in
// its room with its labels (DrawSheetPlot), and below it the title block
// (heading, area line, the fields, the ratio with the scale bar and the
// notes) beside the table of figures. The corners are the exact ones;
// whether they fit at that scale is the caller's question (FitsAt). The
// caller has made the brush white.
void DrawTrueScaleSheet(plan::Canvas& canvas, const Paper& paper, int denominator,
                        const TrueScalePlot& plot, const SheetTexts& texts);
// The same sheet for a plot of any number of corners (DrawPolygonSheetPlot).
void DrawTrueScaleSheet(plan::Canvas& canvas, const Paper& paper, int denominator,
                        const TrueScalePolygon& polygon, const SheetTexts& texts);

} // namespace sheet
