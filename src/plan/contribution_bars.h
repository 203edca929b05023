#pragma once

#include "plan/canvas.h"
#include "plan/color.h"

#include <string>
#include <vector>

namespace plan {

// One source of the area's uncertainty: its name as the caller words it
// (with its share in figures, if wanted) and its share of the variance.
struct ContributionBar {
    std::string label;
    // Between 0 and 1.
    double share = 0.0;
};

inline constexpr Color barColor{70, 110, 170};

// A bar chart, one row per source in the order given: the label on the left,
// the bar after the longest label, the largest share filling the rest of
// the width. Texts in the canvas's current font.
void DrawContributionBars(Canvas& canvas, const std::vector<ContributionBar>& bars, int width);

// The height the chart takes in the canvas's current font.
int ContributionBarsHeight(const Canvas& canvas, const std::vector<ContributionBar>& bars);

} // namespace plan
