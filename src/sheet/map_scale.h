#pragma once

#include "geometry/plan_corners.h"
#include "sheet/paper.h"
#include "sheet/sheet_layout.h"

#include <array>
#include <optional>

namespace sheet {

// The scales a plot is drawn at, as the N of 1:N, largest drawing first.
inline constexpr std::array<int, 9> scaleSeries = {50, 100, 200, 250, 500, 1000, 2000, 2500, 5000};

// Whether the plot, with room for its labels, fits the paper at 1:N.
bool FitsAt(int denominator, const geometry::TPlanCorners& corners, const Paper& paper);
bool FitsAt(int denominator, const PlotBounds& bounds, const Paper& paper);

// The scale "automatisch" picks: the smallest N of the series at which the
// plot fits, so the largest drawing. Nothing when it fits not even at the
// series' last scale; the series is never left for a smaller one.
std::optional<int> SmallestFittingScale(const geometry::TPlanCorners& corners, const Paper& paper);
std::optional<int> SmallestFittingScale(const PlotBounds& bounds, const Paper& paper);

} // namespace sheet
