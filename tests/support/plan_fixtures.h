#pragma once

#include "geometry/plan_corners.h"
#include "plan/font_description.h"
#include "plan/plan_content.h"
#include "support/recording_canvas.h"

#include <string>

// The plot of the window's start values as the corner search finds it: a
// square of 20 metres.
inline const geometry::TPlanCorners startSquare{{0, 0}, {20, 0}, {0, -20}, {20, -20}};

// What the plan shows once the start values are calculated, with the label
// font of a 96-dots-per-inch screen and a decimal comma.
plan::PlanContent StartContent();

// A text measure for tests in which the size of a text does not matter:
// every text is 30 by 16 units.
RecordingCanvas::TextExtent AnySize(const std::string& text, const plan::FontDescription& font);
