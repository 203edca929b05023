#pragma once

#include "accuracy/estimate.h"
#include "accuracy/set_problem.h"
#include "accuracy/tape_model.h"
#include "geometry/measurements.h"

#include <variant>

namespace accuracy {

// The two diagonals a user can measure on the ground as a check.
enum class CheckDiagonal {
    // Depends on left, bottom and the corner triangle only.
    TopLeftToBottomRight,
    // Reaches the top-right corner, placed where the circles of top and right
    // meet (the exact corner), so all seven readings count.
    BottomLeftToTopRight,
};

enum class CheckVerdict {
    // |difference| ≤ coverageFactor × the combined uncertainty.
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
std::variant<double, SetProblem> PredictDiagonal(const geometry::Measurements& m,
                                                 CheckDiagonal diagonal);

// Compares a measured check with the prediction, or says why nothing can be
// predicted (the reasons of PropagateUncertainty).
std::variant<CheckComparison, SetProblem> CompareCheck(const geometry::Measurements& m,
                                                       const TapeModel& tape,
                                                       CheckDiagonal diagonal, double measured);

} // namespace accuracy
