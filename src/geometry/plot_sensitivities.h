#pragma once

#include "geometry/checked_arithmetic.h"
#include "geometry/measurements.h"
#include "geometry/set_problem.h"

#include <array>
#include <variant>

namespace geometry {

// A figure of the plot, unrounded, with its partial derivative by each
// reading, in the order of allReadings.
struct FigureGradient {
    Extended value = 0.0L;
    std::array<Extended, 7> byReading{};
};

// How area (m²), angle (radians) and diagonal (m) answer to each reading.
struct PlotSensitivities {
    FigureGradient area;
    FigureGradient angle;
    FigureGradient diagonal;
};

// The derivatives in closed form through the calculation's steps: the angle
// from the corner triangle, the diagonal by the law of cosines, the lower
// triangle as ½·L·B·sin α (what Heron's formula gives for it) and the upper
// one by Heron's formula in its stable form. The reasons of
// FindCalculationProblem, or FlatCornerTriangle, ZeroDiagonal or
// FlatUpperTriangle where a derivative does not exist.
std::variant<PlotSensitivities, SetProblem> SensitivitiesOf(const Measurements& m);

} // namespace geometry
