#pragma once

#include "accuracy/set_problem.h"
#include "geometry/checked_arithmetic.h"
#include "geometry/measurements.h"

#include <array>
#include <variant>

namespace accuracy {

// A figure of the plot, unrounded, with its partial derivative by each
// reading, in the order of allReadings.
struct FigureGradient {
    geometry::Extended value = 0.0L;
    std::array<geometry::Extended, 7> byReading{};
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
std::variant<PlotSensitivities, SetProblem> SensitivitiesOf(const geometry::Measurements& m);

} // namespace accuracy
