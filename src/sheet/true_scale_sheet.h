#pragma once

#include "plan/canvas.h"
#include "sheet/paper.h"
#include "sheet/true_scale_plot.h"

#include <array>
#include <string>

namespace sheet {

// The sheet's own texts, in the words of the caller's language.
struct SheetTexts {
    std::string scale;     // the ratio, "Maßstab 1:200"
    std::string printNote; // how to print the sheet so that it stays true
    std::string date;
    // The captions of the seven lengths, in the order of
    // geometry::allReadings.
    std::array<std::string, 7> captions;
};

// Draws one sheet of the paper in sheet units: the heading and the area line
// at the top, the plot at 1:N centred in its room with the labels of the
// screen plan, and at the bottom the ratio, the scale bar, the note on
// printing, the date and the table of the seven lengths. The corners are the
// exact ones; whether they fit at that scale is the caller's question
// (FitsAt). The caller has made the brush white.
void DrawTrueScaleSheet(plan::Canvas& canvas, const Paper& paper, int denominator,
                        const TrueScalePlot& plot, const SheetTexts& texts);

} // namespace sheet
