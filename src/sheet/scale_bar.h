#pragma once

#include "plan/canvas.h"
#include "plan/point.h"

namespace sheet {

// The labelled step of the scale bar at 1:N in metres: the smallest round
// length (1, 2 or 5 times a power of ten) that is at least 15 mm on paper.
// The bar is two steps long, labelled at 0, one step and two steps, and
// alternates black and white every half step.
int ScaleBarStep(int denominator);

// The height of the bar itself, in sheet units; its labels stand below it.
constexpr int scaleBarHeight = 250;

// Draws the bar with its top-left corner at topLeft, each number centred
// below its mark, the unit after the last. Every mark lies exactly
// 1000/N mm per metre from the bar's start, so the bar still measures true
// after a copier has enlarged or shrunk the sheet.
void DrawScaleBar(plan::Canvas& canvas, plan::TPoint topLeft, int denominator);

} // namespace sheet
