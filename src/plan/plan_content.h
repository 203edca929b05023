#pragma once

#include "plan/font_description.h"

#include <string>

namespace plan {

// Everything the plan shows besides its corners, as the window holds it when
// the plan is drawn.
struct PlanContent {
    // The side lengths as the inputs read now, in metres; they may be newer
    // than the last calculation.
    double left = 0.0;
    double bottom = 0.0;
    double top = 0.0;
    double right = 0.0;

    // The figures of the last calculation.
    double diagonal = 0.0;
    double angleDegrees = 0.0;

    bool showDiagonal = true;
    // The texts as the window words them, written as they are (UTF-8).
    std::string heading;
    std::string areaLine;
    FontDescription labelFont;
    char decimalSeparator = ',';
};

} // namespace plan
