#pragma once

#include "accuracy/estimate.h"
#include "accuracy/set_problem.h"
#include "accuracy/tape_model.h"
#include "geometry/measurements.h"
#include "geometry/reading.h"

#include <optional>
#include <variant>
#include <vector>

namespace accuracy {

// Above this standard uncertainty of the angle, in degrees, the corner
// triangle is too poorly shaped to trust: its readings swing the angle and
// with it the whole plot.
inline constexpr double angleWarningDegrees = 0.5;

// The share of one source in the variance of the area.
struct AreaContribution {
    // The reading whose independent error this is; empty for the tape's
    // length error that all seven readings share.
    std::optional<geometry::Reading> reading;
    // Between 0 and 1; the shares of all eight sources add up to 1.
    double share = 0.0;
};

// Area, angle and diagonal with their standard uncertainties, propagated to
// first order (u² = Σ (∂f/∂xᵢ)² u²(xᵢ), plus the square of the summed shared
// tape term) through the same steps as the calculation.
struct PropagatedFigures {
    Estimate area;         // square metres, unrounded
    Estimate angleDegrees; // the angle at the bottom-left corner, degrees
    Estimate diagonal;     // top left to bottom right, metres
    // Largest first; ties keep the order of the readings, the tape last.
    std::vector<AreaContribution> contributions;

    // The angle's uncertainty exceeds angleWarningDegrees.
    bool AngleTooUncertain() const;
};

// The figures with their uncertainties, or why there are none: every reason
// of FindCalculationProblem, FlatCornerTriangle, FlatUpperTriangle or
// ZeroDiagonal where the derivatives do not exist, and TooLarge where an
// uncertainty leaves the double range. Never NaN or infinite.
std::variant<PropagatedFigures, SetProblem> PropagateUncertainty(const geometry::Measurements& m,
                                                                 const TapeModel& tape);

} // namespace accuracy
