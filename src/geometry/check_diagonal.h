#pragma once

#include "geometry/estimate.h"
#include "geometry/measurements.h"
#include "geometry/set_problem.h"
#include "geometry/tape_model.h"

#include <variant>

namespace geometry {

// The two diagonals a user can measure on the ground as a check.
enum class CheckDiagonal {
    // Depends on left, bottom and the corner triangle only.
    TopLeftToBottomRight,
    // Reaches the top-right corner, placed where the circles of top and right
    // meet (the exact corner), so all seven readings count.
    BottomLeftToTopRight,
};

enum class CheckVerdict {
    // |difference| ≤ 2 × the combined uncertainty.
    Fits,
    // At least one reading (or the check) is wrong.
    DoesNotFit,
};

// A measured check diagonal beside what the seven readings predict.
struct CheckComparison {
    double measured = 0.0; // metres
    Estimate predicted;    // metres
    // measured − predicted, metres.
    double difference = 0.0;
    // The standard uncertainty of the difference: prediction and check
    // together, counting that the check is read off the same tape.
    double combinedUncertainty = 0.0;
    CheckVerdict verdict = CheckVerdict::Fits;
};

// The length of a diagonal as the readings give it, unrounded, or why there
// is none.
std::variant<double, SetProblem> PredictDiagonal(const Measurements& m, CheckDiagonal diagonal);

// Compares a measured check with the prediction, or says why nothing can be
// predicted (the reasons of PropagateUncertainty).
std::variant<CheckComparison, SetProblem> CompareCheck(const Measurements& m, const TapeModel& tape,
                                                       CheckDiagonal diagonal, double measured);

} // namespace geometry
