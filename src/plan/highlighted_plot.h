#pragma once

#include "accuracy/repeated_reading.h"
#include "geometry/plan_corners.h"
#include "plan/canvas.h"
#include "plan/color.h"

#include <vector>

namespace plan {

// The small plan of the accuracy window: the plot with its corner triangle,
// the lengths under suspicion in colour and the check diagonals dashed, so
// that a user sees at a glance which tape to lay again.
struct HighlightedPlot {
    // Metres, as the plan has them: bottom left at the origin, Y downwards.
    geometry::TPlanCorners corners;
    // The marks of the corner triangle, metres from the bottom-left corner
    // along the left and the bottom side.
    double partLeft = 0.0;
    double partBottom = 0.0;
    // Drawn in colour, on top of everything else.
    std::vector<accuracy::TapedLength> suspects;
    // The check diagonals that were measured, drawn dashed.
    std::vector<accuracy::CheckDiagonal> checks;
};

inline constexpr Color outlineColor = black;
inline constexpr Color checkColor{90, 90, 90};

// Fits the plot into a box of width × height device units, with a margin,
// and draws it. A plot without extent draws nothing.
void DrawHighlightedPlot(Canvas& canvas, const HighlightedPlot& plot, int width, int height);

} // namespace plan
