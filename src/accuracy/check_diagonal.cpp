/*
 * Predicts either check diagonal from the seven readings and weighs a measured check against that
 * prediction. PredictDiagonal takes the top-left-to-bottom-right diagonal straight from the plot
 * shape, and the other one as the top-right corner's distance from the plan origin. CompareCheck
 * takes the prediction's sensitivity to each reading from the analytic sensitivities or, for the
 * other diagonal, from central differences. It turns these into a variance budget, adds the
 * check's own tape uncertainty and gives a fit verdict at coverageFactor.
 */
#include "accuracy/check_diagonal.h"

#include "accuracy/plot_corners.h"
#include "accuracy/plot_sensitivities.h"
#include "accuracy/plot_shape.h"
#include "accuracy/uncertainty_propagation.h"
#include "accuracy/variance_budget.h"
#include "geometry/reading.h"

#include <algorithm>
#include <cmath>

namespace accuracy {
namespace {

// The diagonal to the top-right corner answers to every reading, but the
// exact corner has no closed-form derivative worth writing out: central
// differences, with a step that suits the function's double precision
// (about the cube root of its rounding) and the reading's size.
std::variant<std::array<geometry::Extended, 7>, SetProblem>
GradientOfOtherDiagonal(const geometry::Measurements& m)
{
    // The largest reading sets a floor on the step, so a reading near 0 still gets a usable step.
    double largest = 0.0;
    for (geometry::Reading reading : geometry::allReadings)
        largest = std::max(largest, std::fabs(geometry::LengthOf(m, reading)));
    std::array<geometry::Extended, 7> gradient{};
    for (std::size_t i = 0; i < geometry::allReadings.size(); ++i) {
        const geometry::Reading reading = geometry::allReadings[i];
        const double length = geometry::LengthOf(m, reading);
        // E.g. largest 20 m: a 10 m reading steps 1e-4 m, a 0 m reading steps 1e-5·0.02 = 2e-7 m.
        const double step = 1e-5 * std::max(std::fabs(length), 1e-3 * largest);
        const auto longer = PredictDiagonal(geometry::WithLength(m, reading, length + step),
                                            CheckDiagonal::BottomLeftToTopRight);
        const auto shorter = PredictDiagonal(geometry::WithLength(m, reading, length - step),
                                             CheckDiagonal::BottomLeftToTopRight);
        // A perturbed set without a top-right corner gives no difference quotient, so the whole
        // comparison reports a flat upper triangle.
        if (!std::holds_alternative<double>(longer) || !std::holds_alternative<double>(shorter))
            return MakeProblem(ProblemReason::FlatUpperTriangle, m,
                               {geometry::Reading::Top, geometry::Reading::Right});
        // The difference is taken in Extended, so subtracting two nearly equal predictions loses
        // less precision.
        gradient[i] = (geometry::Extended{std::get<double>(longer)} - std::get<double>(shorter)) /
                      (2.0L * step);
    }
    return gradient;
}

} // namespace

std::variant<double, SetProblem> PredictDiagonal(const geometry::Measurements& m,
                                                 CheckDiagonal diagonal)
{
    // Problems in the set come back before any shape or corner is computed.
    if (std::optional<SetProblem> problem = FindCalculationProblem(m))
        return *problem;
    const PlotShape shape = ShapeOf(m);
    if (diagonal == CheckDiagonal::TopLeftToBottomRight)
        return static_cast<double>(shape.diagonal);
    const std::optional<geometry::TPlanPoint> topRight = CornersOf(m).topRight;
    // No corner: a positive first diagonal points to a flat upper triangle and carries that
    // diagonal's value; otherwise the diagonal itself is zero, blamed on Left and Bottom.
    if (!topRight)
        return shape.diagonal > 0.0L
                   ? MakeProblem(ProblemReason::FlatUpperTriangle, m,
                                 {geometry::Reading::Top, geometry::Reading::Right},
                                 static_cast<double>(shape.diagonal))
                   : MakeProblem(ProblemReason::ZeroDiagonal, m,
                                 {geometry::Reading::Left, geometry::Reading::Bottom});
    return std::hypot(topRight->X, topRight->Y);
}

std::variant<CheckComparison, SetProblem> CompareCheck(const geometry::Measurements& m,
                                                       const TapeModel& tape,
                                                       CheckDiagonal diagonal, double measured)
{
    // Only the problem from propagation is used here; a set it rejects is never compared.
    const auto propagated = PropagateUncertainty(m, tape);
    if (const auto* problem = std::get_if<SetProblem>(&propagated))
        return *problem;
    const auto sensitivities = SensitivitiesOf(m);
    const auto predicted = PredictDiagonal(m, diagonal);
    if (const auto* problem = std::get_if<SetProblem>(&predicted))
        return *problem;
    // The analytic gradient serves the first diagonal; the other one replaces it with the numeric
    // gradient below.
    std::array<geometry::Extended, 7> gradient =
        std::get<PlotSensitivities>(sensitivities).diagonal.byReading;
    if (diagonal == CheckDiagonal::BottomLeftToTopRight) {
        const auto numeric = GradientOfOtherDiagonal(m);
        if (const auto* problem = std::get_if<SetProblem>(&numeric))
            return *problem;
        gradient = std::get<std::array<geometry::Extended, 7>>(numeric);
    }

    const VarianceBudget prediction = BudgetOf(gradient, m, tape);
    const geometry::Extended predictionVariance = prediction.Total();
    // The check is read off the same tape: its length error partly cancels
    // the one the prediction carries.
    const geometry::Extended checkIndependent = tape.UncertaintyOf(measured).independent;
    // The check's and the prediction's shared tape errors enter once, as their difference: equal
    // shared errors of 0.004 m leave a shared term of 0.
    const geometry::Extended shared = SignedSharedError(measured, tape) - prediction.sharedSum;
    // The check's independent variance plus the shared term squared, then every independent
    // variance of the prediction.
    geometry::Extended differenceVariance = checkIndependent * checkIndependent + shared * shared;
    for (geometry::Extended variance : prediction.independent)
        differenceVariance += variance;

    CheckComparison comparison;
    comparison.measured = measured;
    comparison.predicted = {std::get<double>(predicted),
                            static_cast<double>(std::sqrt(predictionVariance))};
    // Positive when the measured check is longer than predicted.
    comparison.difference = measured - comparison.predicted.value;
    comparison.combinedUncertainty = static_cast<double>(std::sqrt(differenceVariance));
    // E.g. a combined uncertainty of 0.01 m with a difference of 0.015 m fits only if
    // coverageFactor is at least 1.5.
    comparison.verdict =
        std::fabs(comparison.difference) <= coverageFactor * comparison.combinedUncertainty
            ? CheckVerdict::Fits
            : CheckVerdict::DoesNotFit;
    return comparison;
}

} // namespace accuracy
