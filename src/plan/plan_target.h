#pragma once

#include "plan/canvas.h"
#include "plan/point.h"

namespace plan {

// One place the plan is drawn on, and the room on it into which the plot is
// fitted. A room of zero or less is used as it is: the plot then shrinks onto
// (OffsetX, OffsetY) or turns about it.
struct TPlanTarget {
    plan::Canvas* Canvas = nullptr;
    int FitWidth = 0;
    int FitHeight = 0;
    int OffsetX = 0; // the room's left edge
    int OffsetY = 0; // the room's top edge
    TPoint HeadingPos;
    TPoint AreaPos;
};

} // namespace plan
